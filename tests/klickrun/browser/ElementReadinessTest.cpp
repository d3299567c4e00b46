/*
 * Drives the fixture's WhenReady setters against served test pages and checks which
 * ElementReadiness each call answers and what the call did to the page. answersUntilReady asks a
 * setter again and again, as a waiting script line would, and keeps the sequence of distinct
 * answers. A late form or button therefore shows up as NoForm or NotUsable followed by Ready. The
 * usability table runs every case twice: once by form and element name, once by element index,
 * against a button kept disabled for the whole test. Other slots check that refused calls neither
 * submit nor navigate, and how frames are picked by name or by position.
 */
#include "BrowserFixture.h"

#include <QtTest>
#include <functional>
#include <vector>

using klickrun::ElementReadiness;
using testsupport::BrowserFixture;

// Registering the enum lets addColumn and QFETCH carry ElementReadiness values through QVariant in
// the data-driven usability test.
Q_DECLARE_METATYPE(ElementReadiness)

namespace {

// Comparing these names instead of raw enum values makes a failing QCOMPARE print readable text;
// "?" covers a value outside the listed enumerators.
const char* nameOf(ElementReadiness readiness) {
    switch (readiness) {
    case ElementReadiness::Ready:
        return "Ready";
    case ElementReadiness::NoFrame:
        return "NoFrame";
    case ElementReadiness::NoForm:
        return "NoForm";
    case ElementReadiness::NoElement:
        return "NoElement";
    case ElementReadiness::NotUsable:
        return "NotUsable";
    }
    return "?";
}

// Asks again every 50 ms, as a waiting script line does, until the answer
// is Ready or the time is up; the distinct answers in the order they came.
QStringList answersUntilReady(const std::function<ElementReadiness()>& ask, int timeoutMs) {
    QStringList answers;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QString answer = nameOf(ask());
        // Only changes are kept, so thirty NoForm answers before the form appears collapse to one
        // "NoForm" entry, and the expected list stays {"NoForm", "Ready"} however many rounds the
        // loop makes.
        if (answers.isEmpty() || answers.last() != answer)
            answers << answer;
        // The answer is checked before the clock, so a Ready that comes on the last round is still
        // recorded; on timeout the list ends without "Ready" and the caller's QCOMPARE fails.
        if (answer == "Ready" || waited.elapsed() > timeoutMs)
            return answers;
        // qWait runs the event loop, so the page can finish loading and run its delayed script
        // between two asks.
        QTest::qWait(50);
    }
}

} // namespace

class ElementReadinessTest : public QObject {
    Q_OBJECT
private slots:
    void lateFormIsNoFormThenReady();
    void lateButtonIsNotUsableThenReady();
    void usability_data();
    void usability();
    void submitWaitsForAUsableElement();
    void missingFrameIsNoFrame();
    void framesByNameAndPosition();
};

void ElementReadinessTest::lateFormIsNoFormThenReady() {
    BrowserFixture browser;
    // The page adds its form only after 1500 ms, well inside the 10000 ms bound, so at least one
    // ask lands before the form exists.
    QVERIFY(browser.load("late-form.html?delay=1500"));
    const QStringList answers = answersUntilReady(
        [&] { return browser.web.setFormElementsWhenReady("", "login", "email", "a@b.fr"); },
        10000);
    QCOMPARE(answers, QStringList({"NoForm", "Ready"}));
    QCOMPARE(browser.evaluate("document.forms.login.email.value").toString(), QString("a@b.fr"));
}

void ElementReadinessTest::lateButtonIsNotUsableThenReady() {
    BrowserFixture browser;
    QVERIFY(browser.load("late-button.html?delay=1500"));
    // The index is taken while the button is still disabled and reused on every ask, so it must
    // stay valid when the button is later enabled.
    const int button = browser.indexOf("", "#jouer");
    const QStringList answers = answersUntilReady(
        [&] { return browser.web.setIndexedElementWhenReady("", button, "CLICK"); }, 10000);
    QCOMPARE(answers, QStringList({"NotUsable", "Ready"}));
    // Clicked once, when it could be used; the disabled button took no click before.
    QCOMPARE(browser.log(), QString("jouer\nenvoyé"));

    // The second log comparison expects the same text as the first, so reloading gives a fresh log
    // and a disabled button again for the form-name route.
    QVERIFY(browser.load("late-button.html?delay=1500"));
    const QStringList byForm = answersUntilReady(
        [&] { return browser.web.setFormElementsWhenReady("", "order", "jouer", "CLICK"); }, 10000);
    QCOMPARE(byForm, QStringList({"NotUsable", "Ready"}));
    QCOMPARE(browser.log(), QString("jouer\nenvoyé"));
}

// Yields eighteen rows: the nine cases below by form, then the same nine by index, named for
// example "form: nom Camille" or "index: cache ONCHANGE".
void ElementReadinessTest::usability_data() {
    QTest::addColumn<bool>("byIndex");
    QTest::addColumn<QString>("element"); // its name
    QTest::addColumn<QString>("value");
    QTest::addColumn<ElementReadiness>("expected");
    QTest::addColumn<bool>("takesValue"); // the field's value becomes `value`

    // late-button.html long before "jouer" is enabled.
    const struct {
        const char* element;
        const char* value;
        ElementReadiness expected;
        bool takesValue;
    } cases[] = {
        {"nom", "Camille", ElementReadiness::Ready, true},
        {"token", "b2", ElementReadiness::Ready, true},     // type=hidden is never shown by design
        {"cache", "x", ElementReadiness::NotUsable, false}, // display: none
        {"invisible", "x", ElementReadiness::NotUsable, false}, // visibility: hidden
        {"verrou", "x", ElementReadiness::NotUsable, false},    // inside a disabled fieldset
        {"jouer", "CLICK", ElementReadiness::NotUsable, false}, // disabled
        {"cache", "CHECKED", ElementReadiness::NotUsable, false},
        // Focus and a change event do no harm to an element out of reach.
        {"cache", "ONCHANGE", ElementReadiness::Ready, false},
        {"jouer", "SETFOCUS", ElementReadiness::Ready, false},
    };
    for (bool byIndex : {false, true})
        for (const auto& c : cases)
            QTest::newRow(qPrintable(
                QString("%1%2 %3").arg(byIndex ? "index: " : "form: ", c.element, c.value)))
                << byIndex << c.element << c.value << c.expected << c.takesValue;
}

void ElementReadinessTest::usability() {
    QFETCH(bool, byIndex);
    QFETCH(QString, element);
    QFETCH(QString, value);
    QFETCH(ElementReadiness, expected);
    QFETCH(bool, takesValue);
    BrowserFixture browser;
    // With a 600000 ms delay the "jouer" button stays disabled for the whole test, which the
    // NotUsable rows for it depend on.
    QVERIFY(browser.load("late-button.html?delay=600000"));
    const QString valueOf = QString("document.forms.order['%1'].value").arg(element);
    // The value before the call lets rows with takesValue false prove that the field was left as
    // it was.
    const QString before = browser.evaluate(valueOf).toString();

    const ElementReadiness answer =
        byIndex
            ? browser.web.setIndexedElementWhenReady(
                  "", browser.indexOf("", QString("[name=%1]").arg(element)), value.toStdString())
            : browser.web.setFormElementsWhenReady("", "order", element.toStdString(),
                                                   value.toStdString());
    QCOMPARE(nameOf(answer), nameOf(expected));
    QCOMPARE(browser.evaluate(valueOf).toString(), takesValue ? value : before);
    // The log is only checked for refused rows: an element out of reach must leave no entry at
    // all.
    if (expected != ElementReadiness::Ready)
        QCOMPARE(browser.log(), QString());
}

// Each refused call fails in a different way: hidden element, unknown element, unknown form, index
// past the end, negative index. The loadStarted spy then shows over 300 ms that none of them began
// a navigation.
void ElementReadinessTest::submitWaitsForAUsableElement() {
    BrowserFixture browser;
    QVERIFY(browser.load("late-button.html?delay=600000"));
    QSignalSpy loads(browser.page, &QWebEnginePage::loadStarted);
    // Nothing at all is done: no submit either.
    QCOMPARE(nameOf(browser.web.setFormElementsWhenReady("", "order", "cache", "SUBMIT")),
             "NotUsable");
    QCOMPARE(nameOf(browser.web.setFormElementsWhenReady("", "order", "nosuch", "SUBMIT")),
             "NoElement");
    QCOMPARE(nameOf(browser.web.setFormElementsWhenReady("", "nosuch", "nom", "SUBMIT")), "NoForm");
    QCOMPARE(nameOf(browser.web.setIndexedElementWhenReady("", 99999, "x")), "NoElement");
    QCOMPARE(nameOf(browser.web.setIndexedElementWhenReady("", -1, "x")), "NoElement");
    QTest::qWait(300);
    QCOMPARE(loads.size(), 0);

    QSignalSpy finished(browser.page, &QWebEnginePage::loadFinished);
    // The lowercase "submit" on a usable field answers Ready and still sends the form, as the load
    // of welcome.html shows.
    QCOMPARE(nameOf(browser.web.setFormElementsWhenReady("", "order", "nom", "submit")), "Ready");
    QVERIFY(finished.wait(BrowserFixture::kLoadWaitMs));
    QCOMPARE(browser.page->url().path(), QString("/welcome.html"));
}

void ElementReadinessTest::missingFrameIsNoFrame() {
    BrowserFixture browser;
    QVERIFY(browser.load("frameset.html"));
    // Each literal becomes a std::string, the type the frame argument of both setters takes here.
    for (const std::string frame : {"nowhere", "2"}) {
        // Both an unknown frame name and a position the frameset does not offer answer NoFrame,
        // for the form route and the index route alike.
        QCOMPARE(nameOf(browser.web.setFormElementsWhenReady(frame, "0", "user", "x")), "NoFrame");
        QCOMPARE(nameOf(browser.web.setIndexedElementWhenReady(frame, 0, "x")), "NoFrame");
    }
}

// Frames are picked by name ("left") and by position ("1"); indexOf takes the same frame argument,
// so the index counts within that frame's document.
void ElementReadinessTest::framesByNameAndPosition() {
    BrowserFixture browser;
    QVERIFY(browser.load("frameset.html"));
    QCOMPARE(nameOf(browser.web.setFormElementsWhenReady("left", "login", "user", "anna")),
             "Ready");
    QCOMPARE(browser.evaluate("window.frames['left'].document.forms[0].user.value").toString(),
             QString("anna"));
    const int city = browser.indexOf("1", "#city");
    QCOMPARE(nameOf(browser.web.setIndexedElementWhenReady("1", city, "Lyon")), "Ready");
    QCOMPARE(browser.evaluate("window.frames[1].document.getElementById('city').value").toString(),
             QString("Lyon"));
    // A missing form inside an existing frame answers NoForm, not NoFrame.
    QCOMPARE(nameOf(browser.web.setFormElementsWhenReady("left", "nosuch", "user", "x")), "NoForm");
}

QTEST_MAIN(ElementReadinessTest)
#include "ElementReadinessTest.moc"
