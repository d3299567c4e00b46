#pragma once

#include <filesystem>

class QString;
class QWidget;

namespace numora {

// Qt's own texts (standard buttons of message boxes and file dialogs, the
// calendar pop-ups of the date pickers) in the program's language.
class QtTranslations {
public:
    // Installs Qt's translation for the language code ("de", "fr", ...) in
    // place of the one before; a language Qt has no translation for leaves
    // Qt's English texts.
    static void use(const QString& code);
    // Installs the program's own translation, "Numora_<code>.qm" in `folder`
    // (built from the .ts files beside the language files), in place of the
    // one before. German, the source language, and a missing file leave the
    // German texts.
    static void useProgramTexts(const std::filesystem::path& folder, const QString& code);
    // The date pickers of `window` name months and days in the current
    // language. Their numeric date format stays as it is.
    static void localise(QWidget* window);
    static QString currentCode();
};

} // namespace numora
