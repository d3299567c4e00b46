/*
 * A check box whose caption and tooltip come from QCoreApplication::translate in the context
 * "SecondDrawCheckBox". Both are set again on every LanguageChange event, which installing or
 * removing a translator sends.
 */
#include "numora/shell/ui/SecondDrawCheckBox.h"

#include "numora/shell/ui/LanguageWalk.h"

#include <QCoreApplication>
#include <QEvent>

namespace numora {

SecondDrawCheckBox::SecondDrawCheckBox(const char* name, const char* hint, QWidget* parent)
    : QCheckBox(parent), hint_(hint) {
    setObjectName(name);
    setProperty(LanguageWalk::kQtTranslatedProperty, true);
    retranslate();
}

void SecondDrawCheckBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QCheckBox::changeEvent(event);
}

void SecondDrawCheckBox::retranslate() {
    setText(QCoreApplication::translate("SecondDrawCheckBox", "2nd tirage"));
    // Only the pointer is kept, so the hint's text must outlive the box.
    setToolTip(QCoreApplication::translate("SecondDrawCheckBox", hint_));
}

} // namespace numora
