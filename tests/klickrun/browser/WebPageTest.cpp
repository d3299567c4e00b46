/*
 * Tests klickrun::WebPage on pages served by the fixture's local site and shown in its
 * QWebEnginePage. Each test loads a page, calls one WebPage method, and checks the effect in two
 * ways: by evaluating script in the page, and by reading browser.log(), which holds the lines the
 * page's own scripts note. The cases cover navigation, and addressing forms, elements and frames
 * by name, id or position. They also cover the action words, file fields, element enumeration,
 * execScript, and the error rules: a missing form or element gives false, while a missing frame, a
 * frame of another origin, a failing script or a page that does not answer throws PageError.
 */
#include "BrowserFixture.h"
#include "klickrun/script/PageError.h"
#include "support/TempFolder.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <QtTest>

using testsupport::BrowserFixture;

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Unnamed fields stay in the list as empty strings, so positions line up with formElements.
std::vector<std::string> names(const std::vector<klickrun::PageElement>& elements) {
    std::vector<std::string> result;
    for (const auto& element : elements)
        result.push_back(element.name);
    return result;
}

} // namespace

class WebPageTest : public QObject {
    Q_OBJECT
private slots:
    void withoutPageThereIsNoDocument();
    void navigateAnnouncesTheAddressAndLoadsIt();
    void formAddressingSetsValuesAndRunsThePagesHandler_data();
    void formAddressingSetsValuesAndRunsThePagesHandler();
    void actions_data();
    void actions();
    void fileFieldGetsItsFileWithoutTheClipboard();
    void submitSendsTheFormEvenWhenAFieldIsNamedSubmit();
    void loginAndWelcomePage();
    void missingFormOrElementIsAResultNotAnError();
    void framesByNameIdAndPosition_data();
    void framesByNameIdAndPosition();
    void missingFrameIsAPageError();
    void frameOfAnotherOriginIsAPageError();
    void allElementsInSourceOrder();
    void formElementsAreTheFieldsNumberedInTheForm();
    void elementAtAPoint();
    void pageWhoseScriptThrowsStillAnswers();
    void execScriptRunsInThePagesWorld();
    void execScriptErrors_data();
    void execScriptErrors();
    void busyPageGivesPageErrorInsteadOfHanging();
};

// Before any load there is no document. domain and bodyInnerHtml then give empty strings instead
// of throwing.
void WebPageTest::withoutPageThereIsNoDocument() {
    BrowserFixture browser;
    QVERIFY(!browser.web.hasDocument());
    QCOMPARE(browser.web.domain(), std::string());
    QCOMPARE(browser.web.bodyInnerHtml(), std::string());
}

void WebPageTest::navigateAnnouncesTheAddressAndLoadsIt() {
    BrowserFixture browser;
    // The spy is created before navigate because addressRequested is checked right after the call,
    // with no wait. It is emitted within navigate itself.
    QSignalSpy announced(&browser.web, &klickrun::WebPage::addressRequested);
    QSignalSpy finished(browser.page, &QWebEnginePage::loadFinished);
    // No scheme: read as the user would type it.
    const QString typed = QString("127.0.0.1:%1/welcome.html").arg(browser.site.port());
    // The address is announced exactly as typed, without a scheme, yet the page is still loaded
    // from the local server.
    browser.web.navigate(typed.toStdString());
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.front().front().toString(), typed);
    QVERIFY(finished.wait(BrowserFixture::kLoadWaitMs));
    QVERIFY(browser.web.hasDocument());
    // domain gives the host alone, without the port.
    QCOMPARE(browser.web.domain(), std::string("127.0.0.1"));
    QVERIFY(qt(browser.web.bodyInnerHtml()).contains("Kontostand: <b>1.234,56</b> EUR"));
}

// Form "1" is the second form, which is the same form as the one named "fields" with id
// "fieldsForm". logged is the line the page's change handler notes, "name=value".
void WebPageTest::formAddressingSetsValuesAndRunsThePagesHandler_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("valueCheck"); // code whose answer is the field's value
    QTest::addColumn<QString>("logged");

    const QString city = "document.getElementById('city').value";
    QTest::newRow("form by position") << "1"
                                      << "city"
                                      << "Paris" << city << "city=Paris";
    QTest::newRow("form by name") << "fields"
                                  << "city"
                                  << "Lyon" << city << "city=Lyon";
    QTest::newRow("form by id") << "fieldsForm"
                                << "city"
                                << "Nantes" << city << "city=Nantes";
    QTest::newRow("element by id") << "1"
                                   << "zip"
                                   << "12345"
                                   << "document.getElementById('zip').value"
                                   << "zip=12345";
    // Blanks at both ends survive into the field and into the logged line.
    QTest::newRow("value kept untrimmed") << "1"
                                          << "city"
                                          << "  a b " << city << "city=  a b ";
    QTest::newRow("select box") << "fields"
                                << "colour"
                                << "b"
                                << "document.forms[1].colour.value"
                                << "colour=b";
    QTest::newRow("text area") << "fields"
                               << "remark"
                               << "Hallo Welt"
                               << "document.forms[1].remark.value"
                               << "remark=Hallo Welt";
}

void WebPageTest::formAddressingSetsValuesAndRunsThePagesHandler() {
    QFETCH(QString, form);
    QFETCH(QString, element);
    QFETCH(QString, value);
    QFETCH(QString, valueCheck);
    QFETCH(QString, logged);
    BrowserFixture browser;
    QVERIFY(browser.load("fields.html"));

    QVERIFY(browser.web.setFormElements("", form.toStdString(), element.toStdString(),
                                        value.toStdString()));
    QCOMPARE(browser.evaluate(valueCheck).toString(), value);
    // The log is split into lines and only the expected line is looked for, because other handlers
    // may note lines too. On failure the whole log is printed.
    QVERIFY2(browser.log().split('\n').contains(logged), qPrintable(browser.log()));
}

// Each action by form and by index, through the plain methods and the
// ones that wait for a usable element: a Ready answer applies it alike.
void WebPageTest::actions_data() {
    // Each of the four actions runs in all four ways, plain or waiting, by form or by index. Two
    // more pairs of rows follow for a blank before click, which makes 20 rows.
    QTest::addColumn<bool>("whenReady");
    QTest::addColumn<bool>("byIndex");
    QTest::addColumn<QString>("selector"); // the element, for index addressing
    QTest::addColumn<QString>("element");  // its name, for form addressing
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("check"); // true when the action did its work
    QTest::addColumn<QString>("logged");

    for (bool whenReady : {false, true})
        for (bool byIndex : {false, true}) {
            const QString way =
                QString(whenReady ? "when ready, " : "") + (byIndex ? "index: " : "form: ");
            // ONCHANGE leaves city empty and logs "city=". The page's change handler runs, and the
            // word itself is not written as the value.
            QTest::newRow(qPrintable(way + "onchange"))
                << whenReady << byIndex << "#city"
                << "city"
                << "ONCHANGE"
                << "document.getElementById('city').value === ''"
                << "city=";
            QTest::newRow(qPrintable(way + "checked")) << whenReady << byIndex << "[name=agree]"
                                                       << "agree"
                                                       << "checked"
                                                       << "document.forms[1].agree.checked"
                                                       << "agree=true";
            // The blanks and the mixed case still make SetFocus an action in both addressings. The
            // logged column is empty, so the log is not checked.
            QTest::newRow(qPrintable(way + "setfocus"))
                << whenReady << byIndex << "[name=remark]"
                << "remark"
                << " SetFocus "
                << "document.activeElement.name === 'remark'"
                << "";
            // The click is seen in the log element that the page's button handler fills.
            QTest::newRow(qPrintable(way + "click"))
                << whenReady << byIndex << "[name=press]"
                << "press"
                << "Click"
                << "document.getElementById('log').textContent === 'pressed'"
                << "pressed";
        }
    // Form addressing compares CLICK untrimmed: with a blank it is a value.
    for (bool whenReady : {false, true}) {
        const QString way = whenReady ? "when ready, " : "";
        // For form addressing " click" is written into city as text. Index addressing in the next
        // row still treats the same string as a click.
        QTest::newRow(qPrintable(way + "form: blank before click is a value"))
            << whenReady << false << "#city"
            << "city"
            << " click"
            << "document.getElementById('city').value === ' click'"
            << "city= click";
        QTest::newRow(qPrintable(way + "index: blank before click still clicks"))
            << whenReady << true << "[name=press]"
            << "press"
            << " click"
            << "document.getElementById('log').textContent === 'pressed'"
            << "pressed";
    }
}

void WebPageTest::actions() {
    QFETCH(bool, whenReady);
    QFETCH(bool, byIndex);
    QFETCH(QString, selector);
    QFETCH(QString, element);
    QFETCH(QString, action);
    QFETCH(QString, check);
    QFETCH(QString, logged);
    BrowserFixture browser;
    QVERIFY(browser.load("fields.html"));

    // The index is looked up in every row, even though only the index rows use it.
    const int index = browser.indexOf("", selector);
    const std::string field = element.toStdString();
    const std::string value = action.toStdString();
    // The waiting calls must answer Ready, and then they must have the same effect as the plain
    // calls.
    if (whenReady)
        QVERIFY(klickrun::ElementReadiness::Ready ==
                (byIndex ? browser.web.setIndexedElementWhenReady("", index, value)
                         : browser.web.setFormElementsWhenReady("", "fields", field, value)));
    else
        QVERIFY(byIndex ? browser.web.setIndexedElement("", index, value)
                        : browser.web.setFormElements("", "fields", field, value));
    QVERIFY2(browser.evaluate(check).toBool(), qPrintable(check));
    // An empty logged column means nothing is looked for in the log.
    if (!logged.isEmpty())
        QVERIFY2(browser.log().split('\n').contains(logged), qPrintable(browser.log()));
}

// The file went through the system clipboard once, where every program of
// the desktop could read it; now the page's file chooser is answered.
void WebPageTest::fileFieldGetsItsFileWithoutTheClipboard() {
    BrowserFixture browser;
    QVERIFY(browser.load("fields.html"));
    testsupport::TempFolder folder;
    // Tipp.txt is made in a temporary folder. QFile creates it empty and closes it when the
    // temporary is destroyed.
    const QString tipp = QString::fromStdString((folder / "Tipp.txt").string());
    QFile(tipp).open(QIODevice::WriteOnly);
    // A known clipboard text lets the end of the test show that choosing a file left the clipboard
    // alone.
    QGuiApplication::clipboard()->setText("vorher");
    const QString chosen = "document.querySelector('[name=upload]').files.length === 1 && "
                           "document.querySelector('[name=upload]').files[0].name === 'Tipp.txt'";

    // A path given to a file field selects that file. The file chooser is answered asynchronously,
    // so the check is retried with QTRY.
    QVERIFY(browser.web.setFormElements("", "fields", "upload", tipp.toStdString()));
    QTRY_VERIFY2(browser.evaluate(chosen).toBool(), "the form's file field has the file");
    // The page is reloaded to clear the selection before trying the index route.
    QVERIFY(browser.load("fields.html"));
    const int upload = browser.indexOf("", "[name=upload]");
    QVERIFY(browser.web.setIndexedElement("", upload, tipp.toStdString()));
    QTRY_VERIFY2(browser.evaluate(chosen).toBool(), "the indexed file field has the file");

    // A name that is no file is given to nobody: index addressing reports it.
    QVERIFY(browser.load("fields.html"));
    // With a name that is no existing file, index addressing returns false and leaves the field
    // without files.
    QVERIFY(!browser.web.setIndexedElement("", upload, "geheim"));
    QVERIFY(browser.evaluate("document.querySelector('[name=upload]').files.length === 0").toBool());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("vorher"));
    // The page still shows the fields form after the refused file.
    QVERIFY(qt(browser.web.bodyInnerHtml()).contains("fieldsForm"));
}

void WebPageTest::submitSendsTheFormEvenWhenAFieldIsNamedSubmit() {
    BrowserFixture browser;
    QVERIFY(browser.load("fields.html"));
    QSignalSpy finished(browser.page, &QWebEnginePage::loadFinished);
    // The word submit on a field sends the form. In the DOM, a control named submit hides
    // form.submit, and the form here has such a field, yet it is still sent to welcome.html.
    QVERIFY(browser.web.setFormElements("", "fields", "city", "submit"));
    QVERIFY(finished.wait(BrowserFixture::kLoadWaitMs));
    QCOMPARE(browser.page->url().path(), QString("/welcome.html"));
    // The browser may ask for the site's icon after the page: look for the page among all.
    QVERIFY(browser.site.paths.contains("/welcome.html"));
}

void WebPageTest::loginAndWelcomePage() {
    BrowserFixture browser;
    QVERIFY(browser.load("login.html"));
    QVERIFY(browser.web.setFormElements("", "login", "user", "anna"));
    // Position "0" reaches the same login form that is addressed by name on the line before.
    QVERIFY(browser.web.setFormElements("", "0", "password", "geheim"));
    QSignalSpy finished(browser.page, &QWebEnginePage::loadFinished);
    QVERIFY(browser.web.setFormElements("", "login", "send", "CLICK"));
    QVERIFY(finished.wait(BrowserFixture::kLoadWaitMs));
    // The query lists the fields in form order and includes the pressed button's name and value,
    // so CLICK sent the form through that button.
    QCOMPARE(browser.page->url().query(), QString("user=anna&password=geheim&send=Anmelden"));
    QVERIFY(qt(browser.web.bodyInnerHtml()).contains("<b>1.234,56</b>"));
}

void WebPageTest::missingFormOrElementIsAResultNotAnError() {
    BrowserFixture browser;
    QVERIFY(browser.load("fields.html"));
    // Form position 9, an unknown form name, and indices 9999 and -1 all give false without
    // throwing.
    QVERIFY(!browser.web.setFormElements("", "9", "city", "x"));
    QVERIFY(!browser.web.setFormElements("", "nosuch", "city", "x"));
    QVERIFY(!browser.web.setIndexedElement("", 9999, "x"));
    QVERIFY(!browser.web.setIndexedElement("", -1, "x"));
    // A form without such an element is found; nothing is set.
    QVERIFY(browser.web.setFormElements("", "fields", "nosuch", "x"));
    // The empty log shows that no handler ran for the element that does not exist.
    QCOMPARE(browser.log(), QString());
}

void WebPageTest::framesByNameIdAndPosition_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("check");

    // In a frameset, a frame is found by its name or by its position. For an iframe, the iframe
    // element's id "innerFrame" works as well as its name "inner".
    QTest::newRow("frameset, by name") << "frameset.html"
                                       << "left"
                                       << "login"
                                       << "user"
                                       << "window.frames['left'].document.forms[0].user.value";
    QTest::newRow("frameset, by position")
        << "frameset.html"
        << "1"
        << "fields"
        << "city"
        << "window.frames[1].document.getElementById('city').value";
    QTest::newRow("iframe, by name") << "iframe.html"
                                     << "inner"
                                     << "ask"
                                     << "q"
                                     << "window.frames[0].document.forms[0].q.value";
    QTest::newRow("iframe, by element id") << "iframe.html"
                                           << "innerFrame"
                                           << "0"
                                           << "q"
                                           << "window.frames[0].document.forms[0].q.value";
}

void WebPageTest::framesByNameIdAndPosition() {
    QFETCH(QString, page);
    QFETCH(QString, frame);
    QFETCH(QString, form);
    QFETCH(QString, element);
    QFETCH(QString, check);
    BrowserFixture browser;
    QVERIFY(browser.load(page));

    QVERIFY(browser.web.setFormElements(frame.toStdString(), form.toStdString(),
                                        element.toStdString(), "im Rahmen"));
    QCOMPARE(browser.evaluate(check).toString(), QString("im Rahmen"));
    // The top document has no form of that name.
    QVERIFY(!browser.web.setFormElements("", form.toStdString(), element.toStdString(), "x"));
}

void WebPageTest::missingFrameIsAPageError() {
    BrowserFixture browser;
    QVERIFY(browser.load("frameset.html"));
    // "nowhere" names no frame and "2" is past the last one. Either way PageError is thrown, and
    // its message quotes the frame argument.
    for (const std::string frame : {"nowhere", "2"}) {
        try {
            browser.web.setFormElements(frame, "0", "user", "x");
            QFAIL("no error for a missing frame");
        } catch (const klickrun::PageError& error) {
            QVERIFY2(QString(error.what()).contains(qt("\"" + frame + "\"")), error.what());
        }
    }
    // Index addressing and enumeration refuse a missing frame in the same way.
    QVERIFY_THROWS_EXCEPTION(klickrun::PageError, browser.web.setIndexedElement("nowhere", 0, "x"));
    QVERIFY_THROWS_EXCEPTION(klickrun::PageError, browser.web.allElements("nowhere"));
}

void WebPageTest::frameOfAnotherOriginIsAPageError() {
    BrowserFixture browser;
    // A second server gives other files from the same folder at another port. A different port
    // makes a different origin.
    testsupport::StaticSiteServer other(QUELLMAR_TEST_DATA_DIR "/klickrun-site");
    QVERIFY(browser.load("foreign-frame.html?other=" + other.url("login.html")));
    // The outer page sets data-frame-loaded when the frame has loaded. The test cannot look into
    // the foreign frame itself to see this.
    QTRY_VERIFY_WITH_TIMEOUT(
        browser.evaluate("document.body.getAttribute('data-frame-loaded') === 'yes'").toBool(),
        BrowserFixture::kLoadWaitMs);

    try {
        browser.web.setFormElements("foreign", "login", "user", "x");
        QFAIL("no error for a frame of another origin");
    } catch (const klickrun::PageError& error) {
        QVERIFY2(QString(error.what()).contains("\"foreign\""), error.what());
        QVERIFY2(QString(error.what()).contains("another origin"), error.what());
    }
    // Position "0" is refused just as the name "foreign" is.
    QVERIFY_THROWS_EXCEPTION(klickrun::PageError, browser.web.setIndexedElement("0", 0, "x"));
    // Waiting would not make it readable.
    QVERIFY_THROWS_EXCEPTION(klickrun::PageError,
                             browser.web.setFormElementsWhenReady("foreign", "login", "user", "x"));
    QVERIFY_THROWS_EXCEPTION(klickrun::PageError,
                             browser.web.setIndexedElementWhenReady("0", 0, "x"));
}

void WebPageTest::allElementsInSourceOrder() {
    BrowserFixture browser;
    QVERIFY(browser.load("login.html"));
    // The user field is filled first, so its value shows in the enumeration.
    browser.web.setFormElements("", "login", "user", "anna");

    const std::vector<klickrun::PageElement> elements = browser.web.allElements("");
    QStringList tags;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        QCOMPARE(elements[i].index, int(i));
        tags << qt(elements[i].tag);
    }
    // Tags come in source order, and each index equals the element's position.
    QCOMPARE(tags, QStringList({"HTML", "HEAD", "META", "TITLE", "BODY", "H1", "FORM", "LABEL",
                                "INPUT", "LABEL", "INPUT", "INPUT"}));
    const klickrun::PageElement& form = elements[6];
    QCOMPARE(form.name, std::string("login"));
    QCOMPARE(form.id, std::string("loginForm"));
    QCOMPARE(qt(form.action), browser.site.url("welcome.html"));
    // A form has no readable value, while a text input has one and reports it.
    QVERIFY(!form.valueReadable);
    const klickrun::PageElement& user = elements[8];
    QCOMPARE(user.name, std::string("user"));
    QCOMPARE(user.type, std::string("text"));
    QVERIFY(user.valueReadable);
    QCOMPARE(user.value, std::string("anna"));
    // Index 9 is the password label. Its inner and outer text are equal, and its outerHtml holds
    // the label's own tag with the input nested inside it.
    QVERIFY2(qt(elements[9].innerText).startsWith("Passwort"), elements[9].innerText.c_str());
    QCOMPARE(elements[9].outerText, elements[9].innerText);
    QVERIFY(qt(elements[9].outerHtml).startsWith("<label>Passwort <input"));
    QCOMPARE(elements[5].innerHtml, std::string("Anmeldung"));

    // A frame's document has its own numbering.
    QVERIFY(browser.load("frameset.html"));
    // The left frame shows login.html, so it has as many elements as the login page loaded on its
    // own, numbered from 0 again.
    const auto left = browser.web.allElements("left");
    QCOMPARE(left.size(), elements.size());
    QCOMPARE(left[8].name, std::string("user"));
    const auto top = browser.web.allElements("");
    // The top document of a frameset has FRAMESET where a page has BODY. The frame's src is
    // reported as an absolute URL.
    QCOMPARE(qt(top[4].tag), QString("FRAMESET"));
    QCOMPARE(qt(top[5].src), browser.site.url("login.html"));
}

void WebPageTest::formElementsAreTheFieldsNumberedInTheForm() {
    BrowserFixture browser;
    QVERIFY(browser.load("fields.html"));
    const auto fields = browser.web.formElements("", "fields");
    QVERIFY(fields);
    // Only the form's fields are listed. "tag" and "size" each appear twice, and one field has no
    // name.
    QCOMPARE(names(*fields), (std::vector<std::string>{"city", "tag", "tag", "", "colour", "agree",
                                                       "size", "size", "upload", "submit"}));
    QCOMPARE(fields->front().index, 0);
    const klickrun::PageElement& colour = (*fields)[4];
    QCOMPARE(colour.tag, std::string("SELECT"));
    QCOMPARE(colour.index, 4);
    // Numbered among all of the form's elements: the three options count.
    QCOMPARE((*fields)[5].index, 8);
    QVERIFY(qt(colour.innerHtml).contains("<option value=\"g\">"));
    QVERIFY(!browser.web.formElements("", "nosuch"));
    // Position "0" also finds a form.
    QVERIFY(browser.web.formElements("", "0"));
}

void WebPageTest::elementAtAPoint() {
    BrowserFixture browser;
    QVERIFY(browser.load("login.html"));
    const QVariantList centre =
        browser
            .evaluate("(function () { var r = document.getElementById('password')"
                      ".getBoundingClientRect(); return [Math.round(r.left + r.width / 2), "
                      "Math.round(r.top + r.height / 2)]; })()")
            .toList();
    const auto element = browser.web.elementAt(centre[0].toInt(), centre[1].toInt());
    QVERIFY(element);
    QCOMPARE(element->tag, std::string("INPUT"));
    QCOMPARE(element->name, std::string("password"));
    // elementAt gives the same index as a lookup by selector. A point outside the viewport gives
    // an empty result.
    QCOMPARE(element->index, browser.indexOf("", "#password"));
    QVERIFY(!browser.web.elementAt(-10, -10));
}

void WebPageTest::pageWhoseScriptThrowsStillAnswers() {
    BrowserFixture browser;
    // throws.html has a script that throws, yet the body can be read and its form filled.
    QVERIFY(browser.load("throws.html"));
    QVERIFY(qt(browser.web.bodyInnerHtml()).contains("wirft einen Fehler"));
    QVERIFY(browser.web.setFormElements("", "still", "field", "trotzdem"));
    QCOMPARE(browser.evaluate("document.forms[0].field.value").toString(), QString("trotzdem"));
}

void WebPageTest::execScriptRunsInThePagesWorld() {
    BrowserFixture browser;
    QVERIFY(browser.load("fields.html"));
    // Language names are matched without regard to case, and JScript is accepted as well as
    // JavaScript. The log lines come in the order the scripts ran.
    browser.web.execScript("note('aus dem Script')", "JavaScript");
    // A declaration lands in the page's window, as a script of the page would.
    browser.web.execScript("function added() { note('added') }", "jscript");
    browser.web.execScript("added()", "javascript");
    QCOMPARE(browser.log(), QString("aus dem Script\nadded"));
}

void WebPageTest::execScriptErrors_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("named");
    // An unknown language is refused with its name in the message. The runtime error names the
    // missing function, and the syntax error quotes the code.
    QTest::newRow("other language") << "MsgBox 1"
                                    << "vbscript"
                                    << "vbscript";
    QTest::newRow("script error") << "noSuchFunction()"
                                  << "javascript"
                                  << "noSuchFunction";
    QTest::newRow("syntax error") << "note(("
                                  << "javascript"
                                  << "note((";
}

void WebPageTest::execScriptErrors() {
    QFETCH(QString, code);
    QFETCH(QString, language);
    QFETCH(QString, named);
    BrowserFixture browser;
    QVERIFY(browser.load("fields.html"));
    try {
        browser.web.execScript(code.toStdString(), language.toStdString());
        QFAIL("no error");
    } catch (const klickrun::PageError& error) {
        QVERIFY2(QString(error.what()).contains(named), error.what());
    }
}

void WebPageTest::busyPageGivesPageErrorInsteadOfHanging() {
    BrowserFixture browser;
    QVERIFY(browser.load("busy.html"));
    // With a 300 ms timeout, a script that keeps the page busy longer makes execScript throw. The
    // message says "did not answer" and quotes the script.
    browser.web.setAnswerTimeout(std::chrono::milliseconds(300));
    try {
        browser.web.execScript("spin(3000)", "javascript");
        QFAIL("a busy page answered");
    } catch (const klickrun::PageError& error) {
        QVERIFY2(QString(error.what()).contains("did not answer"), error.what());
        QVERIFY2(QString(error.what()).contains("spin(3000)"), error.what());
    }
    try {
        // While the page is still busy, this read may also time out. Its message then says it was
        // waiting for the body.
        browser.web.bodyInnerHtml();
        // The page may be done already on a slow machine; then it answered.
    } catch (const klickrun::PageError& error) {
        QVERIFY2(QString(error.what()).contains("body"), error.what());
    }
    // Late answers find nothing waiting for them and do no harm.
    browser.web.setAnswerTimeout(std::chrono::milliseconds(BrowserFixture::kLoadWaitMs));
    // With a load-length timeout restored, the page answers normally once the busy script has
    // ended.
    QVERIFY(qt(browser.web.bodyInnerHtml()).contains("blockieren"));
}

QTEST_MAIN(WebPageTest)
#include "WebPageTest.moc"
