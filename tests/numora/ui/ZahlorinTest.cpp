/*
 * Tests the internet update of draws from the main window against a LocalHttpServer on the test's
 * own port. init stores one draw dated newest, writes the server's address into the settings and
 * opens the window. answer then returns one draw line for the day newest + 2 and 404 for every
 * other date. onRequest lets a test look at or act on the window while a request is being served;
 * this works because the window keeps handling events during the run. The tests cover the buttons'
 * states, the date picker, the status texts, an unreachable server, stopping, checking the server
 * field and a bad proxy port.
 */
#include "numora/draws/DrawFile.h"
#include "numora/shell/Einstellungen.h"
#include "numora/shell/ui/TForm1.h"
#include "support/DrawFixture.h"
#include "support/FixedToday.h"
#include "support/LocalHttpServer.h"
#include "support/ModalHandler.h"
#include "support/NamedControl.h"
#include "support/NumoraWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <optional>

using numora::DayCount;
using numora::DrawFile;
using numora::TForm1;
using numora::TZiehung;
using testsupport::LocalHttpServer;

namespace {

// Turns a day count into the yyyymmdd number the query carries; 9 December 2026 gives 2026*10000 +
// 12*100 + 9 = 20261209.
QByteArray datum(int day) {
    const numora::CivilDate date = DayCount::toCivil(day);
    return QByteArray::number(date.year * 10000 + date.month * 100 + date.day);
}

} // namespace

// The internet update started from the main window against a draw server on
// 127.0.0.1 that the test runs.
class ZahlorinTest : public QObject, testsupport::NumoraWindowFixture {
    Q_OBJECT

private:
    // Its answers come from answer(). Cleanup resets it after the window, and one test resets it
    // early so that nothing listens on its port.
    std::unique_ptr<LocalHttpServer> server;
    // The newest stored draw: a Saturday a week ago, so that the run asks for
    // a handful of days up to today.
    int newest = 0;
    // Runs inside answer before the reply is built; init empties it so no hook outlives its test.
    std::function<void(const LocalHttpServer::Request&)> onRequest;

    template <class Widget> Widget* control(const char* name) {
        return testsupport::namedControl<Widget>(*window, name);
    }
    QString label(const char* name) { return control<QLabel>(name)->text(); }
    // Only a target ending in "Datum=" plus the date of newest + 2 gets the 200 with a draw line.
    // Every other date gets 404 "Not Found", which later shows as status text 0.
    QByteArray answer(const LocalHttpServer::Request& request) {
        if (onRequest)
            onRequest(request);
        const int monday = newest + 2;
        if (request.target.endsWith("Datum=" + datum(monday)))
            return LocalHttpServer::answer(200, "OK", "17, 3,45, 9,28, 6,1234567\r\n");
        return LocalHttpServer::answer(404, "Not Found", "");
    }
    void click(const char* button) {
        QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton);
    }

private slots:
    void init() {
        onRequest = nullptr;
        const int today = testsupport::fixedToday();
        // Steps back from today - 7 by (weekday + 1) % 7 days; for a weekday value of 6 the step
        // is 0, and newest is today - 7.
        newest = today - 7 - (DayCount::weekday(today - 7) + 1) % 7;
        TZiehung stored = testsupport::draw(2008, 10, 6, {1, 2, 3, 4, 5}, 1);
        // The numbers come from the fixture's fixed date; only the stored date is moved to newest.
        stored.Datum = newest;
        prepareFolder({stored});
        server = std::make_unique<LocalHttpServer>(
            [this](const LocalHttpServer::Request& request) { return answer(request); });
        // Written before openWindow so that the window reads this address at start.
        settings.setValue(numora::kEinstellungenSchluessel, numora::kZiehungsServerWert,
                          server->address().toStdString());
        openWindow();
    }
    void cleanup() {
        window.reset();
        server.reset();
        closeWindow();
    }

    // Before any run, BitBtn1, SpeedButton10 and the ZiehungsdatenLaden action are usable, and
    // SpeedButton8 is hidden.
    void theUpdateControlsAreConnected() {
        QVERIFY(control<QAbstractButton>("BitBtn1")->isEnabled());
        QVERIFY(control<QAbstractButton>("SpeedButton10")->isEnabled());
        QVERIFY(control<QAction>("ZiehungsdatenLaden")->isEnabled());
        QVERIFY(control<QAbstractButton>("SpeedButton8")->isHidden());
    }

    void clickingBitBtn1AppendsTheDrawsAndShowsTheNewest() {
        bool runningDuringRequests = true;
        onRequest = [&](const LocalHttpServer::Request& request) {
            // The flag stays true only while BitBtn1 and SpeedButton10 are disabled and
            // SpeedButton8 is shown during every request; one request that sees otherwise turns it
            // false for good.
            runningDuringRequests = runningDuringRequests &&
                                    !control<QAbstractButton>("BitBtn1")->isEnabled() &&
                                    !control<QAbstractButton>("SpeedButton10")->isEnabled() &&
                                    !control<QAbstractButton>("SpeedButton8")->isHidden();
            QVERIFY(request.target.startsWith("/zahlen/numora.asp?Programm=Numora&Datum="));
        };
        click("BitBtn1");

        const int monday = newest + 2;
        // The run's first query is for newest + 2, not newest + 1.
        QCOMPARE(server->requests().front().target,
                 "/zahlen/numora.asp?Programm=Numora&Datum=" + datum(monday));
        // After the answered date the run goes on asking for later dates, which get 404, so there
        // are at least three requests.
        QVERIFY(server->requests().size() >= 3);
        QVERIFY(runningDuringRequests);
        const std::vector<TZiehung> records = file->readAll();
        QCOMPARE(records.size(), std::size_t(2));
        QCOMPARE(records.back().day(), monday);
        // The server's line gives 17, 3, 45, 9, 28, and the file stores them ascending; the shown
        // line ends with the 6 after "n°".
        QCOMPARE(records.back().Zahlen, (std::array<std::uint8_t, 5>{3, 9, 17, 28, 45}));

        const QString shown =
            QString::fromStdString(DayCount::formatShort(monday)) + "    3  9  17  28  45   n°: 6";
        QVERIFY2(label("Label29").endsWith(shown), qPrintable(label("Label29")));
        QCOMPARE(label("Label35"), label("Label29"));
        // Index 1 is the second record, which is the appended draw.
        QCOMPARE(window->session().display.aktuellerIndex(), 1);
        // Status 0 holds the reason phrase of the last request, which went unanswered.
        QCOMPARE(window->statusText(0), QString("Not Found"));
        QCOMPARE(window->statusText(1), QString("Keine Gewähr für die Richtigkeit der Zahlen!"));
        QVERIFY(control<QAbstractButton>("BitBtn1")->isEnabled());
        QVERIFY(control<QAbstractButton>("SpeedButton8")->isHidden());
    }

    void thePickerFollowsTheCandidateDate() {
        QList<QPair<QByteArray, QDate>> asked;
        onRequest = [&](const LocalHttpServer::Request& request) {
            // Pairs each request's date with the date the picker shows at that moment; the loop
            // requires them equal as yyyyMMdd.
            asked << qMakePair(request.target.split('=').last(),
                               control<QDateEdit>("DateTimePicker1")->date());
        };
        click("BitBtn1");
        QVERIFY(asked.size() >= 3);
        for (const auto& [datum, shown] : asked)
            QCOMPARE(shown.toString("yyyyMMdd").toLatin1(), datum);
        // Afterwards it shows the newest draw, which is the end date again.
        QCOMPARE(window->session().display.pickerDay(), newest + 2);
    }

    // The texts of a finished update do not stand for good: the next command
    // replaces them.
    void theNextCommandReplacesTheStatusTextsOfTheUpdate() {
        click("BitBtn1");
        QCOMPARE(window->statusText(0), QString("Not Found"));
        QVERIFY(!window->statusText(1).isEmpty());
        // SpeedButton5 serves as any next command; after it both status texts are empty.
        click("SpeedButton5");
        QCOMPARE(window->statusText(0), QString());
        QCOMPARE(window->statusText(1), QString());
    }

    void anUnreachableServerIsReportedWithItsAddressAndTheReason() {
        const QString address = server->address();
        server.reset(); // nothing listens on its port any more
        QString message;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Takes text and icon only from a message box, but closes any modal so that the click can
        // return.
        testsupport::whenModal([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                message = box->text();
                icon = box->icon();
            }
            modal->close();
        });
        click("BitBtn1");
        QVERIFY2(message.contains(address), qPrintable(message));
        QVERIFY2(message.contains("refused", Qt::CaseInsensitive), qPrintable(message));
        QCOMPARE(icon, QMessageBox::Warning);
        // The file still holds only the one stored draw.
        QCOMPARE(file->readAll().size(), std::size_t(1));
        QVERIFY(control<QAbstractButton>("BitBtn1")->isEnabled());
        QVERIFY(control<QAbstractButton>("SpeedButton8")->isHidden());
    }

    // The stop button stays clickable because the window handles its events
    // while a request is under way.
    void theStopButtonEndsTheRunAfterTheCurrentRequest() {
        control<QTabWidget>("PageControl1")->setCurrentIndex(3); // "Datenbank"
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Each request clicks stop, yet exactly one request is made and its draw is still stored,
        // so there are two records.
        onRequest = [&](const LocalHttpServer::Request&) { click("SpeedButton8"); };
        control<QAction>("ZiehungsdatenLaden")->trigger();
        QCOMPARE(server->requests().size(), std::size_t(1));
        QCOMPARE(file->readAll().size(), std::size_t(2));
        QVERIFY(control<QAction>("ZiehungsdatenLaden")->isEnabled());
    }

    // The field is checked when it is left: an unusable address is reported
    // with the old one, which stays; a usable one is what the update asks and
    // what the close stores.
    void theServerFieldTakesOnlyAUsableAddress() {
        auto* field = control<QLineEdit>("ZiehungsServerEdit");
        const QString stored = server->address();
        QCOMPARE(field->text(), stored);
        // Select all and type replaces the whole text; Return then makes the field check it, as
        // the one box per address shows.
        const auto typeIn = [field](const QString& text) {
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
        };
        // The three cases are another scheme, port 70000 (above 65535) and an address without a
        // scheme.
        for (const QString bad : {"ftp://127.0.0.1", "http://127.0.0.1:70000", "127.0.0.1"}) {
            QString message;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            int boxes = 0;
            testsupport::whenModal([&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    message = box->text();
                    icon = box->icon();
                }
                ++boxes;
                modal->close();
            });
            typeIn(bad);
            // Processes events until exactly one box has been seen.
            QTRY_COMPARE(boxes, 1);
            // The message names both the typed address and the kept one, and the field goes back
            // to the stored address.
            QVERIFY2(message.contains(bad) && message.contains(stored), qPrintable(message));
            QCOMPARE(icon, QMessageBox::Warning);
            QCOMPARE(field->text(), stored);
        }
        // Ctrl+A leaves the focus in the field: the typed address counts.
        const QString usable = stored + "/loto";
        field->selectAll();
        QTest::keyClicks(field, usable);
        control<QAction>("ZiehungsdatenLaden")->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!server->requests().empty());
        // The path of the typed address becomes the prefix of the query path.
        QVERIFY(server->requests().front().target.startsWith("/loto/zahlen/numora.asp?"));
        // The close writes the settings, and "ZiehungsServer" reads back as the typed address.
        window->FormClose();
        QCOMPARE(settings.readString(numora::kEinstellungenSchluessel, "ZiehungsServer"),
                 std::optional<std::string>(usable.toStdString()));
    }

    void aProxyPortThatIsNoNumberIsReportedAndTheButtonsComeBack() {
        // "8o" holds a letter, so it is no number. The critical box names it, no request is sent,
        // and the buttons are back.
        control<QLineEdit>("ProxyPortEdit")->setText("8o");
        QString message;
        testsupport::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            message = box->text();
            box->close();
        });
        click("SpeedButton10");
        QVERIFY2(message.contains("8o"), qPrintable(message));
        QVERIFY(server->requests().empty());
        QVERIFY(control<QAbstractButton>("SpeedButton10")->isEnabled());
        QVERIFY(control<QAbstractButton>("SpeedButton8")->isHidden());
    }
};

QTEST_MAIN(ZahlorinTest)
#include "ZahlorinTest.moc"
