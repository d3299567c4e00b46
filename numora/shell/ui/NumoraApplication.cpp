#include "numora/shell/ui/NumoraApplication.h"

#include "numora/draws/DayCount.h"
#include "numora/shell/ui/CoreErrorBox.h"
#include "numora/shell/ui/TForm1.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QLocale>

namespace numora {

namespace {

// The draw lines name the weekday as the system's locale abbreviates it,
// without the full stop some locales add ("Mo." becomes "Mo").
std::array<std::string, 7> localeWeekdayNames() {
    std::array<std::string, 7> names;
    const QLocale locale = QLocale::system();
    for (int weekday = 0; weekday < 7; ++weekday) {
        QString name = locale.dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
        if (name.endsWith('.'))
            name.chop(1);
        names[static_cast<std::size_t>(weekday)] = name.toStdString();
    }
    return names;
}

void startUp(TForm1& window) {
    NumoraSession& session = window.session();
    session.display.setWeekdayNames(localeWeekdayNames());
    session.AutoPruefung = true;
    // The draw choice below must find a file, if only an empty one.
    const bool drawFileReady = CoreErrorBox::run(&window, [&session] {
        if (!session.drawFile.exists())
            session.drawFile.createEmpty();
    });
    if (!drawFileReady)
        return;
    session.display.setPickerDay(DayCount::today());
    window.SpeedButton5Click();
}

} // namespace

int runNumora(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Numora");
    QApplication::setOrganizationName("Quellmar");
    TForm1 window(quellmar::ProgramFolder::resolve("Numora"));
    startUp(window);
    window.show();
    return QApplication::exec();
}

} // namespace numora
