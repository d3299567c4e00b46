/*
 * Keeps one process-wide state: Qt's own translator, the program's translator and the current
 * language code. use and useProgramTexts each replace their own translator. use also relocalises
 * the open windows' date pickers. use stores the code even when no Qt translation loads, so
 * currentCode and localise follow the choice, starting from "de".
 */
#include "numora/shell/ui/QtTranslations.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace numora {

namespace {

// Each translator pointer is set only while that translator is installed in the application.
struct Current {
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<QTranslator> programTexts;
    QString code = "de";
};

// A function-local static, built on the first call and shared by every method.
Current& current() {
    static Current state;
    return state;
}

} // namespace

void QtTranslations::use(const QString& code) {
    Current& state = current();
    // The old translator leaves the application before its pointer is replaced; otherwise the
    // application would keep a deleted translator.
    if (state.translator)
        QCoreApplication::removeTranslator(state.translator.get());
    state.translator = std::make_unique<QTranslator>();
    state.code = code;
    // The process keeps its German number and date formats; only the texts change.
    if (state.translator->load("qtbase_" + code,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(state.translator.get());
    else
        state.translator.reset();
    // Windows already open get the new locale on their date pickers; windows made later call
    // localise themselves.
    for (QWidget* window : QApplication::topLevelWidgets())
        localise(window);
}

void QtTranslations::useProgramTexts(const std::filesystem::path& folder, const QString& code) {
    Current& state = current();
    if (state.programTexts)
        QCoreApplication::removeTranslator(state.programTexts.get());
    state.programTexts = std::make_unique<QTranslator>();
    if (state.programTexts->load("Numora_" + code, QString::fromStdString(folder.string())))
        QCoreApplication::installTranslator(state.programTexts.get());
    else
        state.programTexts.reset();
}

void QtTranslations::localise(QWidget* window) {
    const QLocale locale(current().code);
    for (QDateTimeEdit* picker : window->findChildren<QDateTimeEdit*>()) {
        picker->setLocale(locale);
        if (QCalendarWidget* calendar = picker->calendarWidget())
            calendar->setLocale(locale);
    }
}

QString QtTranslations::currentCode() {
    return current().code;
}

} // namespace numora
