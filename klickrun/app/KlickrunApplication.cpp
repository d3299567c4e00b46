#include "klickrun/app/KlickrunApplication.h"

#include "klickrun/app/DataExchangeBinding.h"
#include "klickrun/app/SystemDecimalSeparator.h"
#include "klickrun/app/TMainForm.h"
#include "klickrun/host/AddressList.h"
#include "klickrun/host/CommandLine.h"
#include "klickrun/host/SurfwerkSettings.h"
#include "platform/ProgramFolder.h"
#include "platform/dataexchange/BusName.h"
#include "platform/dataexchange/DBusDataExchange.h"
#include "platform/input/InputDeviceFactory.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/session/TerminationSignals.h"

#include <QApplication>
#include <QFileInfo>
#include <cstring>
#include <string>
#include <vector>

namespace klickrun {

namespace {

// Other programs find the variables under the program's file name up to its first ".".
std::string dataExchangeService() {
    return quellmar::BusName::serviceName(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());
}

// The program's own arguments, read before Qt sees argv: Qt takes the
// options it knows (-title, -style, -reverse, -platform, -display ...) out
// of it, and a script's values may look just like them.
QStringList programArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Every user of the machine reads a process's command line
// (/proc/PID/cmdline): a password given there is wiped from the process's
// memory once it has been read, the other arguments stay for "ps".
void wipePasswordArguments(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::size_t position : CommandLine::possibleText2Positions(args)) {
        char* argument = argv[position + 1];
        explicit_bzero(argument, std::strlen(argument));
    }
}

// The help page, the demo page and the demo script come with the program;
// a program folder elsewhere (the per-user folder of an installed Klickrun)
// gets copies, so that the address list and the automat find them there.
std::filesystem::path programFolderWithShippedFiles() {
    const std::filesystem::path folder = quellmar::ProgramFolder::resolve("Klickrun");
    for (const char* name : {AddressList::kHomePageFile, AddressList::kSamplePageFile,
                             SurfwerkSettings::kDemoScript})
        quellmar::ProgramFolder::provideShippedFile(folder, name);
    return folder;
}

} // namespace

int runKlickrun(int argc, char** argv) {
    const QStringList arguments = programArguments(argc, argv);
    wipePasswordArguments(argc, argv);
    // Qt gets the program's name alone, so no value of a script changes how
    // it runs; the platform and the display come from the environment.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setOrganizationName("Quellmar");
    QApplication::setApplicationName("klickrun");
    quellmar::TerminationSignals termination;
    quellmar::FileRegistryStore settings;
    const std::unique_ptr<quellmar::InputDevice> input = quellmar::makeInputDevice();
    TMainForm window({programFolderWithShippedFiles(), settings, *input,
                      systemDecimalSeparator()});
    window.setCommandLine(arguments);
    // The topic is the window's caption at the moment a client asks.
    quellmar::DBusDataExchange exchange(QDBusConnection::sessionBus(), dataExchangeService(),
                                        DataExchangeBinding::itemNames(),
                                        [&window] { return window.windowTitle().toStdString(); });
    DataExchangeBinding dataExchange(window, exchange);
    // The end of the session ends the program whatever is open: the main
    // window closes (its settings are saved as at every close), and exit
    // also ends the loops of modal windows, which closing alone left running.
    QObject::connect(&termination, &quellmar::TerminationSignals::requested, &window, [&window] {
        QApplication::closeAllWindows();
        window.close();
        QCoreApplication::exit(0);
    });
    window.show();
    return QApplication::exec();
}

} // namespace klickrun
