/*
 * Checks the PageActivity reading the browser gives of its current page: whether it is navigating,
 * how many requests are open and how long the document has been quiet. It also checks
 * ActivityAnswer::read, which turns a raw answer from the page into such a reading. settles polls
 * activity() every 50 ms until settled(kQuietMs) holds or the bound passes. Most tests let the
 * loaded page settle first, run something in the page's own world, then look at the reading
 * straight after. Rows cover document changes in frames and shadow roots, how fetch and
 * XMLHttpRequest end, busy and restless pages, navigations from forms and links, and malformed
 * answers.
 */
#include "BrowserFixture.h"
#include "klickrun/browser/ActivityAnswer.h"

#include <QtTest>

using klickrun::PageActivity;
using testsupport::BrowserFixture;

namespace {

// Quiet threshold handed to settled(): a reading whose quietMs is below this counts as not
// settled.
constexpr long long kQuietMs = 300;
// Upper bound, in milliseconds, for settles and for the other waiting loops in this file.
constexpr int kSettleWaitMs = 10000;

// Used only to build QVERIFY2 failure messages that show all three fields of a reading.
QString describe(const PageActivity& activity) {
    return QString("navigating %1, open requests %2, quiet %3 ms")
        .arg(activity.navigating)
        .arg(activity.openRequests)
        .arg(activity.quietMs);
}

// Waits as a script line would, up to the settle bound.
bool settles(BrowserFixture& browser) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kSettleWaitMs) {
        // The check comes before the wait, so a page that is already settled returns at once.
        if (browser.web.activity().settled(kQuietMs))
            return true;
        QTest::qWait(50);
    }
    return false;
}

} // namespace

class PageActivityTest : public QObject {
    Q_OBJECT
private slots:
    void withoutPageItIsSettled();
    void staticPageSettles();
    void changesOfTheDocument_data();
    void changesOfTheDocument();
    void requestsCountUntilTheyEnd_data();
    void requestsCountUntilTheyEnd();
    void loginByFetchIsBusyWithoutNavigatingThenSettles();
    void busyPagesSettleRestlessOnesDoNot_data();
    void busyPagesSettleRestlessOnesDoNot();
    void formClickIsNavigatingUntilTheNewPage_data();
    void formClickIsNavigatingUntilTheNewPage();
    void pageNotesANavigationAboutToStart_data();
    void pageNotesANavigationAboutToStart();
    void portalBuiltByScriptsThroughTheWaits();
    void tamperingPageCannotBreakTheReading();
    void answersOfThePageAreReadDefensively_data();
    void answersOfThePageAreReadDefensively();
};

// With nothing loaded the reading counts as settled, so a first wait does not block.
void PageActivityTest::withoutPageItIsSettled() {
    BrowserFixture browser;
    QVERIFY2(browser.web.activity().settled(kQuietMs),
             qPrintable(describe(browser.web.activity())));
}

void PageActivityTest::staticPageSettles() {
    BrowserFixture browser;
    QVERIFY(browser.load("login.html"));
    QVERIFY(settles(browser));
    const PageActivity activity = browser.web.activity();
    QCOMPARE(activity.openRequests, 0);
    QVERIFY(!activity.navigating);
    // The quiet time grows while nothing happens.
    QTest::qWait(200);
    // After a 200 ms wait, quietMs must have grown by at least 150 ms; the 50 ms gap absorbs timer
    // slack.
    QVERIFY2(browser.web.activity().quietMs >= activity.quietMs + 150,
             qPrintable(describe(browser.web.activity())));
}

// Each row changes a different place: the body, an attribute, a text node, a same-origin frame, an
// open shadow root and one nested inside another. Every one must reset the quiet time.
void PageActivityTest::changesOfTheDocument_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("change"); // run in the page's own world

    QTest::newRow("element added") << "login.html"
                                   << "document.body.appendChild(document.createElement('p'))";
    QTest::newRow("attribute") << "login.html"
                               << "document.forms[0].setAttribute('data-x', '1')";
    QTest::newRow("text") << "login.html"
                          << "document.querySelector('h1').firstChild.data = 'Neu'";
    QTest::newRow("same-origin frame") << "frameset.html"
                                       << "window.frames[1].document.body.appendChild("
                                          "window.frames[1].document.createElement('p'))";
    QTest::newRow("open shadow root")
        << "shadow-form.html"
        << "document.getElementById('openHost').shadowRoot.appendChild("
           "document.createElement('p'))";
    QTest::newRow("nested open shadow root")
        << "shadow-form.html"
        << "document.getElementById('openHost').shadowRoot.getElementById('nestedHost')"
           ".shadowRoot.querySelector('input').setAttribute('data-x', '1')";
}

void PageActivityTest::changesOfTheDocument() {
    QFETCH(QString, page);
    QFETCH(QString, change);
    BrowserFixture browser;
    QVERIFY(browser.load(page));
    QVERIFY(settles(browser));
    // Ending with "; true" gives the evaluation a plain boolean result instead of the node or
    // value the change returns.
    browser.evaluate(change + "; true");
    const PageActivity activity = browser.web.activity();
    // The reading taken right after the change must be below the threshold, and the page must then
    // settle again.
    QVERIFY2(activity.quietMs < kQuietMs, qPrintable(describe(activity)));
    QVERIFY(settles(browser));
}

// lastsAWhile is false only where the request has ended before the first look: a refused
// connection fails at once, and a synchronous request finishes before send() returns.
void PageActivityTest::requestsCountUntilTheyEnd_data() {
    QTest::addColumn<QString>("start");    // run in the page's own world
    QTest::addColumn<bool>("lastsAWhile"); // still open at the first look

    QTest::newRow("fetch") << "fetch('/slow/login-answer.json')" << true;
    QTest::newRow("fetch without answer") << "fetch('/hold/answer')" << true;
    QTest::newRow("fetch refused")
        << "fetch('http://127.0.0.1:1/').catch(function () {})" << false;
    QTest::newRow("fetch aborted")
        << "var stop = new AbortController(); fetch('/hold/answer', { signal: stop.signal })"
           ".catch(function () {}); setTimeout(function () { stop.abort(); }, 200)"
        << true;
    QTest::newRow("XMLHttpRequest")
        << "var x = new XMLHttpRequest(); x.open('GET', '/slow/login-answer.json'); x.send()"
        << true;
    QTest::newRow("XMLHttpRequest without answer")
        << "var x = new XMLHttpRequest(); x.open('GET', '/hold/answer'); x.send()" << true;
    QTest::newRow("XMLHttpRequest aborted")
        << "var x = new XMLHttpRequest(); x.open('GET', '/hold/answer'); x.send(); "
           "setTimeout(function () { x.abort(); }, 200)"
        << true;
    // open() again ends the request under way without any event.
    QTest::newRow("XMLHttpRequest opened again")
        << "var x = new XMLHttpRequest(); x.open('GET', '/hold/answer'); x.send(); "
           "setTimeout(function () { x.open('GET', '/hold/other'); }, 200)"
        << true;
    // The request is held by the server and ends through its own 300 ms timeout.
    QTest::newRow("XMLHttpRequest timed out")
        << "var x = new XMLHttpRequest(); x.open('GET', '/hold/answer'); x.timeout = 300; x.send()"
        << true;
    QTest::newRow("synchronous XMLHttpRequest")
        << "var x = new XMLHttpRequest(); x.open('GET', '/login-answer.json', false); x.send()"
        << false;
}

void PageActivityTest::requestsCountUntilTheyEnd() {
    QFETCH(QString, start);
    QFETCH(bool, lastsAWhile);
    BrowserFixture browser;
    QVERIFY(browser.load("login.html"));
    QVERIFY(settles(browser));
    browser.evaluate(start + "; true");
    // Straight after the start, exactly one request must be counted as open.
    if (lastsAWhile)
        QCOMPARE(browser.web.activity().openRequests, 1);
    // A request that stays open is a long-poll: after a second it no
    // longer holds the page, though it never ends.
    QVERIFY(settles(browser));
    // Even requests the server holds for ever read 0 once settled, so a request past the long-poll
    // limit leaves the count as well.
    QCOMPARE(browser.web.activity().openRequests, 0);
}

// What keeps a portal busy for ever (a long-poll by fetch or by
// XMLHttpRequest, a ticker every 200 ms or every 100 ms, a tracking pixel
// that never arrives) does not keep it from settling; a page whose changes
// move from place to place never rests.
void PageActivityTest::busyPagesSettleRestlessOnesDoNot_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("settling");
    QTest::newRow("long-poll fetch") << "busy-form.html?busy=fetch" << true;
    QTest::newRow("long-poll XMLHttpRequest") << "busy-form.html?busy=xhr" << true;
    QTest::newRow("ticker 200 ms") << "busy-form.html?busy=ticker" << true;
    QTest::newRow("ticker 100 ms") << "ticker.html" << true;
    QTest::newRow("hanging image") << "busy-form.html?busy=image" << true;
    // The only row expected never to settle.
    QTest::newRow("changes everywhere") << "restless.html" << false;
}

void PageActivityTest::busyPagesSettleRestlessOnesDoNot() {
    QFETCH(QString, page);
    QFETCH(bool, settling);
    BrowserFixture browser;
    QVERIFY(browser.load(page));
    if (settling) {
        QVERIFY2(settles(browser), qPrintable(describe(browser.web.activity())));
        return;
    }
    QElapsedTimer watched;
    watched.start();
    // Over 1500 ms, every look taken at 50 ms steps must find the page unsettled; a single settled
    // look fails the test.
    while (watched.elapsed() < 1500) {
        const PageActivity activity = browser.web.activity();
        QVERIFY2(!activity.settled(kQuietMs), qPrintable(describe(activity)));
        QTest::qWait(50);
    }
}

// The server answers within the second a request holds the page (a request
// open longer is a long-poll and no longer holds it).
void PageActivityTest::loginByFetchIsBusyWithoutNavigatingThenSettles() {
    BrowserFixture browser;
    // 700 ms keeps the answer inside the one second a request holds the page.
    browser.site.slowDelayMs = 700;
    QVERIFY(browser.load("fetch-login.html?slow=1"));
    QVERIFY(settles(browser));
    browser.web.setFormElements("", "login", "email", "camille@exemple.fr");
    browser.web.setFormElements("", "login", "valider", "CLICK");
    // The reading taken straight after the click already counts the fetch.
    const PageActivity sent = browser.web.activity();
    QCOMPARE(sent.openRequests, 1);
    // The page prevented the form's default: after the click's short grace
    // nothing navigates, the request alone holds the page busy.
    QTest::qWait(300);
    const PageActivity waiting = browser.web.activity();
    QVERIFY2(!waiting.navigating && waiting.openRequests == 1, qPrintable(describe(waiting)));
    QVERIFY(settles(browser));
    QVERIFY(
        QString::fromStdString(browser.web.bodyInnerHtml()).contains("Bienvenue <b>Camille</b>"));
    // The path is still the page's own, confirming that the login never navigated.
    QCOMPARE(browser.page->url().path(), QString("/fetch-login.html"));
}

// Every look at the page between the click and the new page's completion
// finds it navigating, also while the server takes its time.
// A CLICK runs the page's submit event; SUBMIT sends the form without one,
// so only the browser's report and the grace before it cover that.
void PageActivityTest::formClickIsNavigatingUntilTheNewPage_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("action");
    QTest::newRow("click") << "send"
                           << "CLICK";
    QTest::newRow("submit") << "user"
                            << "SUBMIT";
}

// Looks every 20 ms until settled; each look before that must come within the 10 s bound.
void PageActivityTest::formClickIsNavigatingUntilTheNewPage() {
    QFETCH(QString, element);
    QFETCH(QString, action);
    BrowserFixture browser;
    QVERIFY(browser.load("login.html"));
    QVERIFY(settles(browser));
    // Points the form at the slow path, so the server holds the answer and the page must read as
    // busy throughout.
    browser.evaluate("document.forms.login.action = 'slow/welcome.html'; true");
    browser.web.setFormElements("", "login", "user", "anna");
    browser.web.setFormElements("", "login", element.toStdString(), action.toStdString());
    QElapsedTimer watched;
    watched.start();
    int looks = 0;
    for (;;) {
        const PageActivity activity = browser.web.activity();
        if (activity.settled(kQuietMs))
            break;
        ++looks;
        QVERIFY2(watched.elapsed() < kSettleWaitMs, qPrintable(describe(activity)));
        QTest::qWait(20);
    }
    // At 20 ms steps, 1.5 s allows about 75 looks; a page that wrongly read settled early would
    // stop well under 10, and the path check below would then fail as well.
    QVERIFY(looks > 10); // the server held the answer for 1.5 s
    QCOMPARE(browser.page->url().path(), QString("/slow/welcome.html"));
    QVERIFY(QString::fromStdString(browser.web.bodyInnerHtml()).contains("Kontostand"));
}

void PageActivityTest::pageNotesANavigationAboutToStart_data() {
    QTest::addColumn<QString>("action"); // run in the page's own world
    QTest::addColumn<bool>("navigating");

    // Template for a link: %1 is its href, %2 a statement run before the click.
    const QString link = "var a = document.createElement('a'); a.href = '%1'; "
                         "document.body.appendChild(a); %2 a.click()";
    QTest::newRow("link to another page") << link.arg("/hold/next", "") << true;
    QTest::newRow("link within the page") << link.arg("#part", "") << false;
    QTest::newRow("same page with a fragment")
        << link.arg(QString("' + location.href.split('#')[0] + '#part"), "") << false;
    QTest::newRow("script link") << link.arg("javascript:void(0)", "") << false;
    QTest::newRow("download") << link.arg("/hold/file", "a.download = 'f';") << false;
    QTest::newRow("link whose click the page prevents")
        << link.arg("/hold/next", "a.onclick = function (e) { e.preventDefault(); };") << false;
    QTest::newRow("form sent")
        << "document.forms.login.action = '/hold/next'; document.forms.login.requestSubmit()"
        << true;
    QTest::newRow("form whose submit the page prevents")
        << "document.forms.login.action = '/hold/next'; document.forms.login.onsubmit = "
           "function (e) { e.preventDefault(); }; document.forms.login.requestSubmit()"
        << false;
}

// The browser's probe is left out: what counts here is the page's own note.
void PageActivityTest::pageNotesANavigationAboutToStart() {
    QFETCH(QString, action);
    QFETCH(bool, navigating);
    BrowserFixture browser;
    // Clearing the probe leaves the page's own note as the only source of navigating.
    browser.web.setNavigationProbe({});
    QVERIFY(browser.load("login.html"));
    QVERIFY(settles(browser));
    browser.evaluate(action + "; true");
    // Gives the page 50 ms to record the click or submit before the reading is taken.
    QTest::qWait(50);
    QCOMPARE(browser.web.activity().navigating, navigating);
    // A note lasts a second at most: a navigation that never began holds nothing up.
    QTest::qWait(1200);
    // Checked only after 1250 ms in all, past the one-second life of a note.
    QVERIFY(!browser.web.activity().navigating);
}

// The lines a script for such a portal runs, each after the page settled
// and its element was ready: log in by fetch, read the greeting, fill the
// grid that comes later.
void PageActivityTest::portalBuiltByScriptsThroughTheWaits() {
    BrowserFixture browser;
    QVERIFY(browser.load("portal-connexion.html"));
    // Retries until the page has settled and the setter answers Ready, as each script line would.
    const auto setWhenReady = [&](const char* form, const char* element, const char* value) {
        QElapsedTimer waited;
        waited.start();
        do {
            // settles alone may use the whole 10 s bound, so a single round can be as long as the
            // outer loop's limit.
            if (settles(browser) &&
                browser.web.setFormElementsWhenReady("", form, element, value) ==
                    klickrun::ElementReadiness::Ready)
                return true;
            QTest::qWait(50);
        } while (waited.elapsed() < kSettleWaitMs);
        return false;
    };
    QVERIFY(setWhenReady("login", "email", "camille@exemple.fr"));
    QVERIFY(setWhenReady("login", "motdepasse", "geheim"));
    QVERIFY(setWhenReady("login", "valider", "CLICK"));
    QVERIFY(settles(browser));
    QVERIFY(
        QString::fromStdString(browser.web.bodyInnerHtml()).contains("Bienvenue <b>Camille</b>"));
    // The login by fetch leaves the URL unchanged.
    QCOMPARE(browser.page->url().path(), QString("/portal-connexion.html"));

    QVERIFY(browser.load("late-grid.html"));
    QVERIFY(setWhenReady("grille", "r1_n1", "7"));
    QVERIFY(setWhenReady("grille", "r1_c", "3"));
    // The spy is created before the click, so a quick load cannot finish unseen.
    QSignalSpy finished(browser.page, &QWebEnginePage::loadFinished);
    QVERIFY(setWhenReady("grille", "jouer", "CLICK"));
    QVERIFY(finished.wait(BrowserFixture::kLoadWaitMs));
    // The query must begin with r1_n1=7 and contain r1_c=3, so both values reached the request the
    // form sent.
    QVERIFY2(browser.page->url().query().startsWith("r1_n1=7&"),
             qPrintable(browser.page->url().query()));
    QVERIFY(browser.page->url().query().contains("r1_c=3&"));
}

void PageActivityTest::tamperingPageCannotBreakTheReading() {
    BrowserFixture browser;
    QVERIFY(browser.load("frameset.html"));
    QVERIFY(settles(browser));
    // Replaces window.frames with a fake, tries to clear and delete document.__klickrunActivity,
    // and makes Array.prototype.push throw and Date.now return -1.
    browser.evaluate("window.frames = { length: 1e9, 0: window, 1: 42 }; "
                     "try { document.__klickrunActivity = null; } catch (e) {} "
                     "try { delete document.__klickrunActivity; } catch (e) {} "
                     "Array.prototype.push = function () { throw new Error('no'); }; "
                     "Date.now = function () { return -1; }; true");
    // Even so, the page must still settle, and a later attribute change must still read as a
    // recent change.
    QVERIFY(settles(browser));
    browser.evaluate("document.body.setAttribute('data-x', '1'); true");
    QVERIFY2(browser.web.activity().quietMs < kQuietMs,
             qPrintable(describe(browser.web.activity())));
}

void PageActivityTest::answersOfThePageAreReadDefensively_data() {
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<bool>("navigating");
    QTest::addColumn<int>("openRequests");
    QTest::addColumn<qlonglong>("quietMs");

    // The largest long long stands for "quiet for ever" in the expected column.
    const qlonglong settled = std::numeric_limits<long long>::max();
    // The list is read as [openRequests, quietMs, navigating]: {2, 150.0, true} gives navigating
    // true, 2 open requests and 150 ms quiet.
    QTest::newRow("plain") << QVariant(QVariantList{2, 150.0, true}) << true << 2 << 150LL;
    // A null quiet time, meaning no monitor in any frame, reads as settled for ever.
    QTest::newRow("no monitor in any frame")
        << QVariant(QVariantList{0, QVariant(), false}) << false << 0 << settled;
    QTest::newRow("nothing") << QVariant() << false << 0 << settled;
    QTest::newRow("not a list") << QVariant("busy") << false << 0 << settled;
    QTest::newRow("too short") << QVariant(QVariantList{3}) << false << 0 << settled;
    // Texts are not parsed as numbers or flags, so every field falls back to its default.
    QTest::newRow("texts") << QVariant(QVariantList{"3", "0", "true"}) << false << 0 << settled;
    // Negatives clamp to zero: -4 requests read 0 and -20 ms reads 0 ms.
    QTest::newRow("negative") << QVariant(QVariantList{-4, -20.0, false}) << false << 0 << 0LL;
    // NaN reads as 0 requests and quiet for ever, and the number 1 in the last slot is not taken
    // as navigating.
    QTest::newRow("not a number") << QVariant(QVariantList{std::nan(""), std::nan(""), 1}) << false
                                  << 0 << settled;
    // 1e300 requests clamp to the largest int, and an infinite quiet time reads as quiet for ever.
    QTest::newRow("huge") << QVariant(QVariantList{1e300, std::numeric_limits<double>::infinity(),
                                                   false})
                          << false << std::numeric_limits<int>::max() << settled;
}

void PageActivityTest::answersOfThePageAreReadDefensively() {
    QFETCH(QVariant, answer);
    QFETCH(bool, navigating);
    QFETCH(int, openRequests);
    QFETCH(qlonglong, quietMs);
    const PageActivity activity = klickrun::ActivityAnswer::read(answer);
    QCOMPARE(activity.navigating, navigating);
    QCOMPARE(activity.openRequests, openRequests);
    // The cast makes QCOMPARE compare the same type as the qlonglong column.
    QCOMPARE(static_cast<qlonglong>(activity.quietMs), quietMs);
}

QTEST_MAIN(PageActivityTest)
#include "PageActivityTest.moc"
