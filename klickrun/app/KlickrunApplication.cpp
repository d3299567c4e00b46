#include "klickrun/app/KlickrunApplication.h"

#include "klickrun/app/DataExchangeBinding.h"
#include "klickrun/app/TMainForm.h"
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

} // namespace

int runKlickrun(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Quellmar");
    QApplication::setApplicationName("klickrun");
    quellmar::TerminationSignals termination;
    quellmar::FileRegistryStore settings;
    const std::unique_ptr<quellmar::InputDevice> input = quellmar::makeInputDevice();
    TMainForm window({quellmar::ProgramFolder::resolve("Klickrun"), settings, *input,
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
