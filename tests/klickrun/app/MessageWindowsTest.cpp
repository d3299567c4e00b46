/*
 * Tests the modal message box and the selection window by hooking a callback that runs once each
 * window turns modal. The showing call (zeigen, auswaehlen) blocks until that callback closes the
 * window, so every test registers the hook before the call. Values read inside the callback are
 * checked after the call returns.
 */
#include "klickrun/app/TAuswahlfenster.h"
#include "klickrun/app/TMsgBox.h"
#include "support/ModalHandler.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

using klickrun::TAuswahlfenster;
using klickrun::TMsgBox;

namespace {

// Runs `act` on the modal window as soon as it shows; a window that `act`
// leaves open fails the test within seconds.
void whenModalShows(QWidget& window, std::function<void()> act) {
    // A mismatch returns from this lambda before act runs, so the window stays open and the test
    // fails on the timeout.
    testsupport::whenModal(testsupport::describeWindow(&window), [&window, act](QWidget* modal) {
        QCOMPARE(modal, &window);
        act();
    });
}

// Three tab-separated entries. The chosen entry comes back whole, text and tab part together, as
// in "Lyon\t69" for row 2.
const QStringList kOptions{"Bitte wählen\t", "Paris\t75", "Lyon\t69"};

} // namespace

class MessageWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void messageWindowShowsTheTextCentredUntilOk();
    void aClickOnAnEntryChoosesItAndClosesTheSelection();
    void theSelectionWithoutAChoiceGivesNone_data();
    void theSelectionWithoutAChoiceGivesNone();
    void selectionWindowKeepsItsPlaceAndCaption();
};

void MessageWindowsTest::messageWindowShowsTheTextCentredUntilOk() {
    TMsgBox box;
    QString shown;
    Qt::Alignment alignment;
    bool readOnly = false;
    // These values are captured while the box is still showing and compared only after zeigen
    // returns.
    whenModalShows(box, [&] {
        shown = box.RichEdit1()->toPlainText();
        alignment = box.RichEdit1()->document()->lastBlock().blockFormat().alignment();
        readOnly = box.RichEdit1()->isReadOnly();
        box.OK()->click();
    });
    box.zeigen("abc gefunden\n<b>kein HTML</b>");
    QVERIFY(!box.isVisible());
    QCOMPARE(shown, "abc gefunden\n<b>kein HTML</b>");
    QCOMPARE(alignment, Qt::AlignHCenter);
    QVERIFY(readOnly);
    QCOMPARE(box.geometry(), TMsgBox::kClientArea);
    QCOMPARE(box.windowTitle(), QString());
    QCOMPARE(box.RichEdit1()->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::ToolTipBase));
}

void MessageWindowsTest::aClickOnAnEntryChoosesItAndClosesTheSelection() {
    TAuswahlfenster window;
    whenModalShows(window, [&] {
        QListWidget* list = window.ListBox1();
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list widget itself.
        const QRect lyon = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lyon.center());
    });
    QCOMPARE(window.auswaehlen(kOptions), std::optional<QString>("Lyon\t69"));
    QVERIFY(!window.isVisible());

    // A second use starts without the earlier choice; OK takes the entry selected by key.
    whenModalShows(window, [&] {
        // The same window object is reused, so an empty selection here shows auswaehlen cleared
        // the earlier choice.
        QCOMPARE(window.ListBox1()->selectedItems().size(), 0);
        window.ListBox1()->setCurrentRow(1);
        window.OK()->click();
    });
    QCOMPARE(window.auswaehlen(kOptions), std::optional<QString>("Paris\t75"));
}

// Pressing OK with nothing selected and closing the window must both give std::nullopt.
void MessageWindowsTest::theSelectionWithoutAChoiceGivesNone_data() {
    QTest::addColumn<bool>("pressOk");
    QTest::newRow("OK") << true;
    QTest::newRow("window closed") << false;
}

void MessageWindowsTest::theSelectionWithoutAChoiceGivesNone() {
    QFETCH(bool, pressOk);
    TAuswahlfenster window;
    whenModalShows(window, [&] {
        if (pressOk)
            window.OK()->click();
        else
            window.close();
    });
    QCOMPARE(window.auswaehlen(kOptions), std::nullopt);
}

void MessageWindowsTest::selectionWindowKeepsItsPlaceAndCaption() {
    TAuswahlfenster window;
    whenModalShows(window, [&] { window.OK()->click(); });
    // The result is ignored. Only the window's place, caption and three filled rows are checked.
    window.auswaehlen(kOptions);
    QCOMPARE(window.geometry(), TAuswahlfenster::kClientArea);
    QCOMPARE(window.windowTitle(), "Treffen Sie eine Auswahl");
    QCOMPARE(window.ListBox1()->count(), 3);
}

QTEST_MAIN(MessageWindowsTest)
#include "MessageWindowsTest.moc"
