#include "numora/shell/ui/NumoraApplication.h"

#include "numora/shell/ui/TForm1.h"

#include <QApplication>

namespace numora {

int runNumora(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Numora");
    QApplication::setOrganizationName("Quellmar");
    TForm1 window;
    window.show();
    return QApplication::exec();
}

} // namespace numora
