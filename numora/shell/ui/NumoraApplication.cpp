#include "numora/shell/ui/NumoraApplication.h"

#include "numora/draws/DayCount.h"
#include "numora/shell/HerstellerSeite.h"
#include "numora/shell/LanguageFiles.h"
#include "numora/shell/ui/QtTranslations.h"
#include "numora/shell/ui/TForm1.h"
#include "platform/ProgramFolder.h"
#include "platform/secrets/PrivateHandOver.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/session/TerminationSignals.h"

#include <QApplication>
#include <QTimer>
#include <optional>
#include <system_error>

namespace numora {

namespace {

// The maker's page comes with the program (beside the executable in a build
// tree, under share/quellmar when installed); a program folder elsewhere
// (the per-user data folder) gets a copy so that the links find it.
void provideHerstellerSeite(const std::filesystem::path& programmordner) {
    const std::filesystem::path shipped =
        quellmar::ProgramFolder::shippedDataFolder() / HerstellerSeite::kDateiname;
    std::error_code ignored;
    std::filesystem::copy_file(shipped, programmordner / HerstellerSeite::kDateiname,
                               std::filesystem::copy_options::skip_existing, ignored);
}

// The click-script templates come with the program too; a program
// folder elsewhere gets the ones it does not have yet, so the script choice
// lists them.
void provideScriptTemplates(const std::filesystem::path& programmordner) {
    const std::filesystem::path shipped = quellmar::ProgramFolder::shippedDataFolder() / "Script";
    std::error_code ignored;
    if (!std::filesystem::is_directory(shipped, ignored) ||
        std::filesystem::equivalent(shipped.parent_path(), programmordner, ignored))
        return;
    std::filesystem::create_directories(programmordner / "Script", ignored);
    for (const auto& entry : std::filesystem::directory_iterator(shipped, ignored))
        if (entry.is_regular_file(ignored))
            std::filesystem::copy_file(entry.path(), programmordner / "Script" / entry.path().filename(),
                                       std::filesystem::copy_options::skip_existing, ignored);
}

// The language files likewise; a newer shipped file replaces an older copy.
void provideLanguageFiles(const std::filesystem::path& programmordner) {
    const std::filesystem::path shipped =
        quellmar::ProgramFolder::shippedDataFolder() / LanguageFiles::kFolder;
    std::error_code ignored;
    if (!std::filesystem::is_directory(shipped, ignored) ||
        std::filesystem::equivalent(shipped.parent_path(), programmordner, ignored))
        return;
    const std::filesystem::path target =
        LanguageFiles::anyCase(programmordner, LanguageFiles::kFolder);
    std::filesystem::create_directories(target, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(shipped, ignored))
        if (entry.is_regular_file(ignored))
            std::filesystem::copy_file(entry.path(), target / entry.path().filename(),
                                       std::filesystem::copy_options::update_existing, ignored);
}

// Takes "--draw DD.MM.YYYY" out of `arguments`; the day, or nothing for a
// missing or unreadable date.
std::optional<int> takeDrawDay(QStringList& arguments) {
    const qsizetype at = arguments.indexOf("--draw");
    if (at < 1 || at + 1 >= arguments.size())
        return std::nullopt;
    const std::optional<int> day = DayCount::parse(arguments.at(at + 1).toStdString());
    arguments.remove(at, 2);
    return day;
}

} // namespace

int runNumora(int argc, char** argv) {
    QApplication application(argc, argv);
    // The application's title names it in the desktop's task list and window switcher.
    QApplication::setOrganizationName("Quellmar");
    QApplication::setApplicationName(TForm1::kApplicationTitle);
    // From here on the desktop session's end closes the window, which saves the settings.
    quellmar::TerminationSignals termination;
    quellmar::FileRegistryStore settings;
    // A password handed to Klickrun before an earlier Numora ended too soon.
    quellmar::PrivateHandOver::removeLeftovers();
    const std::filesystem::path programmordner = quellmar::ProgramFolder::resolve("Numora");
    provideHerstellerSeite(programmordner);
    provideScriptTemplates(programmordner);
    provideLanguageFiles(programmordner);
    // Qt's own texts are German until a language is chosen.
    QtTranslations::use("de");

    TForm1 window(programmordner);
    window.FormCreate(settings);
    // The number choice window and the script choice dialog join here, before
    // the language, which gives every window its texts.
    window.applyLanguage();
    QStringList arguments = QApplication::arguments();
    // "--draw DD.MM.YYYY": started from the notice after an update, on that draw.
    const std::optional<int> drawDay = takeDrawDay(arguments);
    if (drawDay)
        window.showDrawOf(*drawDay);
    else
        window.showTodaysDraw();
    QObject::connect(&termination, &quellmar::TerminationSignals::requested, &window,
                     [] { QApplication::closeAllWindows(); });
    window.show();
    // Once the window stands: an empty draw file gets the offer of the history.
    QTimer::singleShot(0, &window, [&window] { window.offerHistoryLoad(); });
    // A tip file opened from the file manager.
    if (arguments.size() > 1)
        window.openTippDatei(arguments.at(1).toStdString());
    return QApplication::exec();
}

} // namespace numora
