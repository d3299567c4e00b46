/*
 * Entry point of numora-cli. It reads the settings file, resolves the program folder and builds a
 * NumoraCli that writes to standard output and error, with the draw server, update source and
 * archive list taken from the settings. Built with NUMORA_CLI_HTTP, it also runs a Qt core
 * application for the HTTP client, D-Bus notices, the interface language and the schedule runner;
 * without it the client stays null. The arguments after the program name go to run, whose result
 * is the exit code.
 */
#include "numora/app/NumoraCli.h"
#include "numora/shell/Einstellungen.h"
#include "platform/ProgramFolder.h"
#include "platform/registry/FileRegistryStore.h"

#include <iostream>
#include <memory>

#ifdef NUMORA_CLI_HTTP
#include "numora/app/CliLanguage.h"
#include "numora/draws/DayCount.h"
#include "platform/http/QtHttpClient.h"
#include "platform/notify/DBusNotifier.h"
#include "platform/process/QtProgramRunner.h"

#include <QCoreApplication>
#include <QProcess>
#include <chrono>

namespace {

// A notice with the button "Öffnen" is watched this long; then it goes.
constexpr std::chrono::minutes kNoticeAnswerWait{10};

// Numora beside numora-cli, on the draw of `day`; no shell comes between.
void openNumoraOn(int day) {
    // Numora is looked for beside this executable, not in the resolved program folder.
    const std::filesystem::path numora = quellmar::ProgramFolder::executableFolder() / "numora";
    // startDetached takes the arguments as a list, so the day formatted by DayCount::format
    // reaches Numora as one argument.
    QProcess::startDetached(QString::fromStdString(numora.string()),
                            {"--draw", QString::fromStdString(numora::DayCount::format(day))});
}

} // namespace
#endif

int main(int argc, char** argv) {
    quellmar::HttpClient* http = nullptr;
    const quellmar::FileRegistryStore settings(quellmar::FileRegistryStore::defaultFile());
    const std::filesystem::path programmordner = quellmar::ProgramFolder::resolve("Numora");
#ifdef NUMORA_CLI_HTTP
    // The HTTP client and the notices run in a local Qt event loop.
    QCoreApplication application(argc, argv);
    quellmar::QtHttpClient client;
    http = &client;
    const numora::CliLanguage language(settings, programmordner);
    quellmar::DBusNotifier notifier("Numora", "de.quellmar.Numora", kNoticeAnswerWait);
#endif
    numora::NumoraCli cli(std::cout, std::cerr, programmordner, http,
                          numora::ZiehungsServerLesen(settings));
    // The archive is the update source only when the stored Ziehungsquelle is Archiv; the archive
    // list is passed in either case.
    cli.setUpdateSource(numora::ZiehungsquelleLesen(settings) ==
                            numora::FensterEinstellungen::Ziehungsquelle::Archiv,
                        numora::ZiehungsArchiveLesen(settings));
#ifdef NUMORA_CLI_HTTP
    // The notifier and language are locals of main, so they outlive cli.run below.
    cli.setNoticeParts({&notifier, &language, openNumoraOn});
    quellmar::QtProgramRunner runner;
    cli.setScheduleParts(
        numora::UpdateSchedule::partsFor(runner, quellmar::ProgramFolder::executableFolder()));
#endif
    // Every argument except the program name, in order; run's result becomes the exit code.
    return cli.run(std::vector<std::string>(argv + 1, argv + argc));
}
