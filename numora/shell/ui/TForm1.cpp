#include "numora/shell/ui/TForm1.h"

#include <QLabel>

namespace numora {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("Numora");
    setCentralWidget(new QLabel("Numora", this));
    resize(800, 600);
}

} // namespace numora
