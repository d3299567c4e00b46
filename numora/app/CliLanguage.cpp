/*
 * Installs the Qt translation of the language stored for Numora's window. As a result, translate
 * returns numora-cli's notices in that language, or the German source text when no translation was
 * loaded.
 */
#include "numora/app/CliLanguage.h"

#include "numora/shell/Einstellungen.h"
#include "numora/shell/LanguageFiles.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace numora {

namespace {

// The window's language when none was stored yet.
constexpr int kFirstSprachindex = 3;

// A missing value, or one whose reading throws, gives index 3, the window's language before any
// choice was stored.
int sprachindex(const quellmar::RegistryStore& store) {
    try {
        if (const auto stored = store.readDword(kEinstellungenSchluessel, "Sprache"))
            return static_cast<int>(*stored);
    } catch (const std::exception&) {
        // A value of the wrong type is no choice.
    }
    return kFirstSprachindex;
}

} // namespace

CliLanguage::CliLanguage(const quellmar::RegistryStore& store,
                         const std::filesystem::path& programmordner) {
    const QString name = QString("Numora_") + LanguageFiles::code(sprachindex(store));
    // The program folder's language folder is tried before the shipped one. The first folder that
    // loads the file gets the translator installed, and the search stops there.
    for (const std::filesystem::path& folder :
         {LanguageFiles::anyCase(programmordner, LanguageFiles::kFolder),
          quellmar::ProgramFolder::shippedDataFolder() / LanguageFiles::kFolder})
        if (translator_.load(name, QString::fromStdString(folder.string()))) {
            installed_ = QCoreApplication::installTranslator(&translator_);
            return;
        }
}

// Only a translator that was actually installed is removed.
CliLanguage::~CliLanguage() {
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

std::string CliLanguage::translate(const char* context, const char* german) const {
    return QCoreApplication::translate(context, german).toStdString();
}

} // namespace numora
