#include "klickrun/app/KlickrunApplication.h"

#include "klickrun/app/DataExchangeBinding.h"
#include "klickrun/app/TMainForm.h"
#include "klickrun/host/AddressList.h"
#include "klickrun/host/SurfwerkSettings.h"
#include "platform/ProgramFolder.h"
#include "platform/dataexchange/BusName.h"
#include "platform/dataexchange/DBusDataExchange.h"
#include "platform/input/InputDeviceFactory.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/session/TerminationSignals.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

namespace klickrun {

namespace {

// The variables are read and written with the system's decimal separator.
char systemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0).toLatin1() : '.';
}

// Other programs find the variables under the program's file name up to its first ".".
std::string dataExchangeService() {
    return quellmar::BusName::serviceName(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());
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
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Quellmar");
    QApplication::setApplicationName("klickrun");
    quellmar::TerminationSignals termination;
    quellmar::FileRegistryStore settings;
    const std::unique_ptr<quellmar::InputDevice> input = quellmar::makeInputDevice();
    TMainForm window({programFolderWithShippedFiles(), settings, *input,
                      systemDecimalSeparator()});
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    window.setCommandLine(arguments);
    // The topic is the window's caption at the moment a client asks.
    quellmar::DBusDataExchange exchange(QDBusConnection::sessionBus(), dataExchangeService(),
                                        DataExchangeBinding::itemNames(),
                                        [&window] { return window.windowTitle().toStdString(); });
    DataExchangeBinding dataExchange(window, exchange);
    QObject::connect(&termination, &quellmar::TerminationSignals::requested, &window,
                     [] { QApplication::closeAllWindows(); });
    window.show();
    return QApplication::exec();
}

} // namespace klickrun
