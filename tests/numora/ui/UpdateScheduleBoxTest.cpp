// The setting "Nach jeder Ziehung automatisch aktualisieren und
// benachrichtigen" against a stand-in systemctl, and Numora started on a draw.
#include "numora/shell/ui/UpdateScheduleBox.h"

#include "support/DrawFixture.h"
#include "support/FakeSystemctl.h"
#include "support/NumoraWindowFixture.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <memory>

using numora::UpdateSchedule;

class UpdateScheduleBoxTest : public QObject, testsupport::NumoraWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<testsupport::TempFolder> units_;
    testsupport::FakeSystemctl systemctl_;
    std::unique_ptr<QWidget> page_;
    numora::UpdateScheduleBox* box_ = nullptr;

    QCheckBox* check() const { return box_->findChild<QCheckBox*>("AktualisierungsPlanBox"); }
    QLabel* note() const { return box_->findChild<QLabel*>("AktualisierungsPlanHinweis"); }

    void openBox() {
        page_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(page_.get());
        box_ = new numora::UpdateScheduleBox(
            {systemctl_, *units_ / "user", *units_ / "package", "/opt/numora/numora-cli"},
            page_.get());
        layout->addWidget(box_);
        page_->resize(640, 120);
        page_->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    }

    // With QUELLMAR_SCREENSHOT_DIR set, saves a picture of `widget` there.
    static void picture(QWidget& widget, const QString& name) {
        const QString folder = qEnvironmentVariable("QUELLMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            widget.grab().save(folder + "/" + name);
    }

private slots:
    void init() {
        units_ = std::make_unique<testsupport::TempFolder>();
        systemctl_ = testsupport::FakeSystemctl();
    }
    void cleanup() {
        page_.reset();
        units_.reset();
    }

    // Nothing runs before the box is seen; then it shows the timer's state,
    // and a click turns it on and off.
    void theBoxShowsAndSwitchesTheTimer() {
        page_ = std::make_unique<QWidget>();
        box_ = new numora::UpdateScheduleBox(
            {systemctl_, *units_ / "user", *units_ / "package", "/opt/numora/numora-cli"},
            page_.get());
        QVERIFY(systemctl_.calls.empty());
        page_.reset();
        systemctl_.enabled = true;
        openBox();
        QVERIFY(check()->isChecked());
        QVERIFY(check()->isEnabled());
        QVERIFY(note()->isHidden());
        QCOMPARE(check()->text(),
                 QString("Nach jeder Ziehung automatisch aktualisieren und benachrichtigen"));
        check()->click();
        QVERIFY(!check()->isChecked());
        QVERIFY(!systemctl_.enabled);
        check()->click();
        QVERIFY(check()->isChecked());
        QVERIFY(systemctl_.enabled);
        QVERIFY(std::filesystem::exists(*units_ / "user" / UpdateSchedule::kTimer));
        picture(*page_, "update-schedule-on.png");
    }

    // Without systemd for the user the box is greyed and says why; a click
    // cannot reach it, and nothing is written.
    void withoutAUserManagerTheBoxSaysSo() {
        systemctl_.manager = false;
        openBox();
        QVERIFY(!check()->isEnabled());
        QVERIFY(!check()->isChecked());
        QVERIFY(note()->isVisible());
        QCOMPARE(note()->text(), QString("Ohne systemd für den Benutzer nicht verfügbar "
                                         "(Failed to connect to bus: No medium found)"));
        QVERIFY(!std::filesystem::exists(*units_ / "user"));
        picture(*page_, "update-schedule-unavailable.png");
    }

    // The texts follow a change of the language at once, the reason too.
    void theTextsFollowTheLanguage() {
        systemctl_.installed = false;
        openBox();
        QTranslator english;
        QVERIFY(english.load("Numora_en", NUMORA_QM_DIR));
        QCoreApplication::installTranslator(&english);
        // The change reaches the windows through their event queue.
        QTRY_COMPARE_WITH_TIMEOUT(
            check()->text(), QString("Update automatically after every draw and notify"), 5000);
        QCOMPARE(note()->text(), QString("Not available without systemd for the user"));
        QCoreApplication::removeTranslator(&english);
        QTRY_COMPARE_WITH_TIMEOUT(note()->text(),
                                  QString("Ohne systemd für den Benutzer nicht verfügbar"), 5000);
    }

    // The setting sits on "Internet-Optionen", below the draw source.
    void theSettingIsOnInternetOptionen() {
        openWindow({testsupport::draw(2026, 12, 9, {11, 12, 13, 14, 15}, 3)});
        auto* tabs = window->findChild<QTabWidget*>("PageControl1");
        QVERIFY(tabs);
        QWidget* page = window->findChild<QWidget*>("TabSheetInternetOptionen");
        QVERIFY(page);
        auto* box = page->findChild<QCheckBox*>("AktualisierungsPlanBox");
        QVERIFY(box);
        QCOMPARE(box->text(),
                 QString("Nach jeder Ziehung automatisch aktualisieren und benachrichtigen"));
        tabs->setCurrentWidget(page);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(box->isVisible());
        picture(*window, "update-schedule-internet-optionen.png");
        closeWindow();
    }

    // Started from the notice: the window shows the draw of that day, or the
    // next one when there was none.
    void numoraStartsOnTheDrawAsked_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("shown");
        const int monday = numora::DayCount::fromCivil(2026, 12, 7);
        const int wednesday = numora::DayCount::fromCivil(2026, 12, 9);
        QTest::newRow("a draw day") << monday << monday;
        QTest::newRow("the day after") << monday + 1 << wednesday;
    }
    void numoraStartsOnTheDrawAsked() {
        QFETCH(int, asked);
        QFETCH(int, shown);
        openWindow({testsupport::draw(2026, 12, 5, {1, 2, 3, 4, 5}, 1),
                    testsupport::draw(2026, 12, 7, {6, 7, 8, 9, 10}, 2),
                    testsupport::draw(2026, 12, 9, {11, 12, 13, 14, 15}, 3)});
        window->showDrawOf(asked);
        QVERIFY(window->session().display.hasCurrent());
        QCOMPARE(window->session().display.aktuelleZiehung().day(), shown);
        closeWindow();
    }
};

QTEST_MAIN(UpdateScheduleBoxTest)
#include "UpdateScheduleBoxTest.moc"
