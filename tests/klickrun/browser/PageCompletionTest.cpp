/*
 * Checks PageCompletion, which watches a navigation through the fixture's browser and reports its
 * end. Tests expect complete for finished loads, navigationFailed for a refused address and
 * timedOut for a page that never answers, with complete never emitted in the failing cases.
 * isWatching must be false after each ending. The cases cover a main-frame load, a slow answer, a
 * form sent inside an iframe, a jump within the page and a stalled load. Each spy is created
 * before the action, so a quick signal cannot be missed.
 */
#include "BrowserFixture.h"
#include "klickrun/script/PageError.h"

#include <QTcpServer>
#include <QtTest>

using testsupport::BrowserFixture;

namespace {

// An address on 127.0.0.1 where nothing listens: the load fails at once.
QString refusedAddress() {
    QTcpServer probe;
    // Port 0 lets the system pick a free port; once the probe closes, nothing listens there, so
    // the connection is refused.
    probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QString("http://127.0.0.1:%1/").arg(port);
}

} // namespace

class PageCompletionTest : public QObject {
    Q_OBJECT
private slots:
    void mainFrameLoadCompletes();
    void slowPageCompletesOnlyWhenItIsThere();
    void formSentInsideAFrameCompletes_data();
    void formSentInsideAFrameCompletes();
    void jumpWithinThePageCompletes();
    void failedLoadIsReported();
    void pageThatNeverFinishesTimesOutWhileTheBridgeStillAnswers();
};

void PageCompletionTest::mainFrameLoadCompletes() {
    BrowserFixture browser;
    QSignalSpy complete(&browser.completion, &klickrun::PageCompletion::complete);
    QSignalSpy progress(&browser.completion, &klickrun::PageCompletion::loadProgressChanged);
    browser.web.navigate(browser.site.url("welcome.html").toStdString());
    QVERIFY(complete.wait(BrowserFixture::kLoadWaitMs));
    QCOMPARE(browser.completion.loadProgress(), 100);
    // The last progress signal carries 100, matching loadProgress().
    QCOMPARE(progress.last().front().toInt(), 100);
    QVERIFY(!browser.completion.isWatching());
    // Waiting another 500 ms shows that complete was emitted only once.
    QTest::qWait(500);
    QCOMPARE(complete.size(), 1);
}

void PageCompletionTest::slowPageCompletesOnlyWhenItIsThere() {
    BrowserFixture browser;
    QVERIFY(browser.load("login.html"));
    QSignalSpy complete(&browser.completion, &klickrun::PageCompletion::complete);
    browser.web.navigate(browser.site.url("slow/welcome.html").toStdString());
    QVERIFY(complete.wait(BrowserFixture::kLoadWaitMs));
    // The new body is already in place when complete arrives.
    QVERIFY(QString::fromStdString(browser.web.bodyInnerHtml()).contains("Kontostand"));
}

void PageCompletionTest::formSentInsideAFrameCompletes_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("fast answer") << "iframe-done.html";
    // The old document stays complete meanwhile; only the new one counts.
    QTest::newRow("slow answer") << "slow/iframe-done.html";
}

void PageCompletionTest::formSentInsideAFrameCompletes() {
    QFETCH(QString, action);
    BrowserFixture browser;
    QVERIFY(browser.load("iframe.html"));
    // Waits for the frame's own document and its form before changing the form's action.
    QTRY_VERIFY_WITH_TIMEOUT(browser
                                 .evaluate("window.frames[0].document.readyState === 'complete'"
                                           " && window.frames[0].document.forms.length === 1")
                                 .toBool(),
                             BrowserFixture::kLoadWaitMs);
    browser.evaluate("window.frames[0].document.forms[0].action = '/" + action + "'");
    QSignalSpy complete(&browser.completion, &klickrun::PageCompletion::complete);
    QSignalSpy accepted(browser.page, &klickrun::BrowserPage::navigationAccepted);

    QVERIFY(browser.web.setFormElements("inner", "ask", "q", "SUBMIT"));
    QVERIFY(complete.wait(BrowserFixture::kLoadWaitMs));
    // Sending the form gives one accepted navigation, whose second argument is false.
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(accepted.front()[1].toBool(), false);
    QCOMPARE(complete.size(), 1);
    // An element with id "done" in the inner frame shows that the new frame document is the one
    // that completed.
    const auto inner = browser.web.allElements("inner");
    QVERIFY(std::any_of(inner.begin(), inner.end(),
                        [](const klickrun::PageElement& e) { return e.id == "done"; }));
}

void PageCompletionTest::jumpWithinThePageCompletes() {
    BrowserFixture browser;
    QVERIFY(browser.load("links.html"));
    QSignalSpy complete(&browser.completion, &klickrun::PageCompletion::complete);
    QVERIFY(browser.web.setIndexedElement("", browser.indexOf("", "#stay"), "CLICK"));
    QVERIFY(complete.wait(BrowserFixture::kLoadWaitMs));
    // The click changes only the fragment, giving "links.html#", and that jump still completes.
    QCOMPARE(browser.page->url().toString(), browser.site.url("links.html#"));
}

void PageCompletionTest::failedLoadIsReported() {
    BrowserFixture browser;
    QSignalSpy failed(&browser.completion, &klickrun::PageCompletion::navigationFailed);
    QSignalSpy complete(&browser.completion, &klickrun::PageCompletion::complete);
    browser.web.navigate(refusedAddress().toStdString());
    QVERIFY(failed.wait(BrowserFixture::kLoadWaitMs));
    QCOMPARE(complete.size(), 0);
    QVERIFY(!browser.completion.isWatching());
}

void PageCompletionTest::pageThatNeverFinishesTimesOutWhileTheBridgeStillAnswers() {
    BrowserFixture browser;
    QVERIFY(browser.load("login.html"));
    // A bound of 1500 ms, shorter than the 2000 ms answer timeout, lets the completion time out
    // while the page still answers queries.
    browser.completion.setBound(std::chrono::milliseconds(1500));
    browser.web.setAnswerTimeout(std::chrono::milliseconds(2000));
    QSignalSpy timedOut(&browser.completion, &klickrun::PageCompletion::timedOut);
    QSignalSpy complete(&browser.completion, &klickrun::PageCompletion::complete);
    browser.web.navigate(browser.site.url("hold/never.html").toStdString());
    // Waiting until the server has received the request ensures the navigation is under way before
    // the body is read.
    QTRY_VERIFY_WITH_TIMEOUT(browser.site.paths.contains("/hold/never.html"),
                             BrowserFixture::kLoadWaitMs);
    // Until an answer comes, the last document stays and answers.
    QVERIFY(QString::fromStdString(browser.web.bodyInnerHtml()).contains("Anmeldung"));
    QVERIFY(timedOut.wait(BrowserFixture::kLoadWaitMs));
    QCOMPARE(complete.size(), 0);
    QVERIFY(!browser.completion.isWatching());
}

QTEST_MAIN(PageCompletionTest)
#include "PageCompletionTest.moc"
