#pragma once

#include <QCheckBox>

namespace numora {

// A check box for the option "2nd tirage", worded from Qt's translation files
// (it is no part of the language files) and worded again when the language
// changes.
class SecondDrawCheckBox : public QCheckBox {
public:
    // `hint` is the tooltip's German source text, translated in the context
    // "SecondDrawCheckBox".
    SecondDrawCheckBox(const char* name, const char* hint, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    const char* hint_;
};

} // namespace numora
