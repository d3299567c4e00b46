/*
 * Checks that element enumeration and addressing in WebPage reach into open shadow roots, and keep
 * a closed one out of reach. In the enumeration, each open host is followed by its shadow content.
 * Every test loads shadow-form.html into a fresh BrowserFixture and acts through browser.web with
 * allElements, setFormElements, setIndexedElement, formElements, elementAt and the WhenReady
 * variants. It then checks the result with browser.evaluate, which runs script in the page.
 * kOpenRoot and kNestedRoot reach fields inside the components, because forms in a shadow root are
 * not part of document.forms.
 */
#include "BrowserFixture.h"

#include <QtTest>

using klickrun::ElementReadiness;
using testsupport::BrowserFixture;

namespace {

// Turns the std::string fields of PageElement into QString, so they can be compared with Qt
// strings and lists.
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// The open component's shadow root, from the page's world.
const QString kOpenRoot = "document.getElementById('openHost').shadowRoot";
// The nested host lives inside the open root, so its root is reached through kOpenRoot;
// document.getElementById would not find a host inside a shadow tree.
const QString kNestedRoot = kOpenRoot + ".getElementById('nestedHost').shadowRoot";

// Builds one entry per element, "TAG name", or just the tag when the name is empty, so a whole
// ordered list is checked in one QCOMPARE. For example, a FORM named login gives "FORM login" and
// an unnamed DIV gives "DIV".
QStringList tagsAndNames(const std::vector<klickrun::PageElement>& elements) {
    QStringList result;
    for (const auto& element : elements)
        result << (element.name.empty() ? qt(element.tag) : qt(element.tag + " " + element.name));
    return result;
}

} // namespace

// shadow-form.html: form "avant", an open component (form "login", link
// "jouer", a nested open component with form "code", frame "shadowFrame"),
// a closed component (form "secret"), form "apres".
class ShadowRootTest : public QObject {
    Q_OBJECT
private slots:
    void elementsOfOpenRootsFollowTheirHost();
    void formsByNameAndPosition_data();
    void formsByNameAndPosition();
    void indexAddressingUsesTheSameOrder();
    void formElementsOfAFormInAShadowRoot();
    void frameInAShadowRoot();
    void closedRootStaysClosed();
    void elementAtFindsTheFieldInsideTheComponent();
};

// An empty frame argument means the top document. In the expected list, FORM login follows its
// host DIV at 7 and FORM code follows the SPAN at 13. The DIV at 17 is followed directly by FORM
// apres, so the closed component adds nothing.
void ShadowRootTest::elementsOfOpenRootsFollowTheirHost() {
    BrowserFixture browser;
    QVERIFY(browser.load("shadow-form.html"));
    // Numbered from 0: 8 FORM login, 9 INPUT email, 10 INPUT motdepasse, 14 FORM code, 15 INPUT
    // chiffre, 19 the second INPUT q. The other tests rely on these indices.
    const std::vector<klickrun::PageElement> elements = browser.web.allElements("");
    for (std::size_t i = 0; i < elements.size(); ++i)
        QCOMPARE(elements[i].index, int(i));
    QCOMPARE(tagsAndNames(elements), QStringList({"HTML",
                                                  "HEAD",
                                                  "META",
                                                  "TITLE",
                                                  "BODY",
                                                  "FORM avant",
                                                  "INPUT q",
                                                  "DIV",
                                                  "FORM login",
                                                  "INPUT email",
                                                  "INPUT motdepasse",
                                                  "INPUT valider",
                                                  "A jouer",
                                                  "SPAN",
                                                  "FORM code",
                                                  "INPUT chiffre",
                                                  "IFRAME shadowFrame",
                                                  "DIV",
                                                  "FORM apres",
                                                  "INPUT q",
                                                  "DIV",
                                                  "SCRIPT"}));
    // Index 12 is the link "jouer". Its href is compared with the server's absolute URL, so the
    // reported href is resolved against the page address.
    QCOMPARE(qt(elements[12].href), browser.site.url("welcome.html"));
}

// Forms are counted in the same order as the enumeration: 0 avant, 1 login, 2 code, 3 apres. The
// closed component's form is not counted, which is why apres is position 3 and not 4. "loginForm"
// addresses the form by its id.
void ShadowRootTest::formsByNameAndPosition_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("valueCheck"); // the field's value, from the page's world

    QTest::newRow("first form of the document") << "0"
                                                << "q"
                                                << "document.forms.avant.q.value";
    QTest::newRow("open root, by name")
        << "login"
        << "email" << kOpenRoot + ".querySelector('[name=email]').value";
    QTest::newRow("open root, by id")
        << "loginForm"
        << "motdepasse" << kOpenRoot + ".querySelector('[name=motdepasse]').value";
    QTest::newRow("open root, by position")
        << "1"
        << "email" << kOpenRoot + ".querySelector('[name=email]').value";
    QTest::newRow("nested open root, by position")
        << "2"
        << "chiffre" << kNestedRoot + ".querySelector('[name=chiffre]').value";
    QTest::newRow("after the components") << "3"
                                          << "q"
                                          << "document.forms.apres.q.value";
}

void ShadowRootTest::formsByNameAndPosition() {
    QFETCH(QString, form);
    QFETCH(QString, element);
    QFETCH(QString, valueCheck);
    BrowserFixture browser;
    QVERIFY(browser.load("shadow-form.html"));
    // The plain call returns a bool and the waiting call returns an ElementReadiness. The two
    // calls write different values, so the second check proves that the second call wrote the
    // field and did not just find the first value still there.
    QVERIFY(browser.web.setFormElements("", form.toStdString(), element.toStdString(), "gesetzt"));
    QCOMPARE(browser.evaluate(valueCheck).toString(), QString("gesetzt"));
    QCOMPARE(browser.web.setFormElementsWhenReady("", form.toStdString(), element.toStdString(),
                                                  "bereit"),
             ElementReadiness::Ready);
    QCOMPARE(browser.evaluate(valueCheck).toString(), QString("bereit"));
}

void ShadowRootTest::indexAddressingUsesTheSameOrder() {
    BrowserFixture browser;
    QVERIFY(browser.load("shadow-form.html"));
    // Index 9 is INPUT email inside the open root, as numbered by allElements.
    QVERIFY(browser.web.setIndexedElement("", 9, "anna@exemple.fr"));
    QCOMPARE(browser.evaluate(kOpenRoot + ".querySelector('[name=email]').value").toString(),
             QString("anna@exemple.fr"));
    // The page's change handler inside the component ran.
    QCOMPARE(browser.log(), QString("email=anna@exemple.fr"));
    // Index 15 is INPUT chiffre, two shadow levels deep; index 19 below is the q field of the form
    // after the components.
    QCOMPARE(browser.web.setIndexedElementWhenReady("", 15, "42"), ElementReadiness::Ready);
    QCOMPARE(browser.evaluate(kNestedRoot + ".querySelector('[name=chiffre]').value").toString(),
             QString("42"));
    QVERIFY(browser.web.setIndexedElement("", 19, "danach"));
    QCOMPARE(browser.evaluate("document.forms.apres.q.value").toString(), QString("danach"));
}

void ShadowRootTest::formElementsOfAFormInAShadowRoot() {
    BrowserFixture browser;
    QVERIFY(browser.load("shadow-form.html"));
    // The result is empty when no form matches. Here it holds the fields of the form inside the
    // open root.
    const auto fields = browser.web.formElements("", "login");
    QVERIFY(fields);
    QCOMPARE(tagsAndNames(*fields),
             QStringList({"INPUT email", "INPUT motdepasse", "INPUT valider"}));
    // The last field gets index 2, its position within the form, and not 11, its index in the
    // whole document.
    QCOMPARE(fields->back().index, 2);
}

void ShadowRootTest::frameInAShadowRoot() {
    BrowserFixture browser;
    QVERIFY(browser.load("shadow-form.html"));
    // contentDocument can be read here only because the frame shows a same-origin page.
    const QString frameForm = kOpenRoot + ".querySelector('iframe').contentDocument.forms.login";
    // The iframe loads after the outer page. Setting its field before its form exists would race,
    // so the test waits for the form first.
    QTRY_VERIFY_WITH_TIMEOUT(browser.evaluate("!!" + frameForm).toBool(),
                             BrowserFixture::kLoadWaitMs);
    // The frame is addressed by its name and then by position "0". Each pass puts the frame
    // argument into the value, so the second pass is seen to overwrite the first.
    for (const std::string frame : {"shadowFrame", "0"}) {
        QVERIFY(browser.web.setFormElements(frame, "login", "user", "im Rahmen " + frame));
        QCOMPARE(browser.evaluate(frameForm + ".user.value").toString(), qt("im Rahmen " + frame));
    }
    // The frame's document has its own numbering, starting at its HTML element; index 8 there is
    // the user field.
    QCOMPARE(browser.web.allElements("shadowFrame")[8].name, std::string("user"));
    // The page has a single frame, so position "1" finds none. The waiting call reports this as
    // NoFrame instead of throwing.
    QCOMPARE(browser.web.setFormElementsWhenReady("1", "login", "user", "x"),
             ElementReadiness::NoFrame);
}

void ShadowRootTest::closedRootStaysClosed() {
    BrowserFixture browser;
    QVERIFY(browser.load("shadow-form.html"));
    // The closed form is refused both by name and by position "4", where it would stand if closed
    // roots were counted.
    QVERIFY(!browser.web.setFormElements("", "secret", "pin", "1234"));
    QVERIFY(!browser.web.setFormElements("", "4", "pin", "1234"));
    // The top document exists, so the waiting call answers NoForm and not NoFrame.
    QCOMPARE(browser.web.setFormElementsWhenReady("", "secret", "pin", "1234"),
             ElementReadiness::NoForm);
    QVERIFY(!browser.web.formElements("", "secret"));
    // Neither the closed form nor its field shows up anywhere in the enumeration.
    for (const auto& element : browser.web.allElements(""))
        QVERIFY(element.name != "secret" && element.name != "pin");
}

void ShadowRootTest::elementAtFindsTheFieldInsideTheComponent() {
    BrowserFixture browser;
    QVERIFY(browser.load("shadow-form.html"));
    // The centre of the password field is computed in the page in viewport coordinates and
    // rounded, because elementAt takes integers.
    const QVariantList centre =
        browser
            .evaluate(
                "(function () { var r = " + kOpenRoot +
                ".querySelector('[name=motdepasse]').getBoundingClientRect(); "
                "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; "
                "})()")
            .toList();
    const auto element = browser.web.elementAt(centre[0].toInt(), centre[1].toInt());
    QVERIFY(element);
    QCOMPARE(element->name, std::string("motdepasse"));
    // The index is the one from the document-wide enumeration (10), so elementAt and allElements
    // agree even inside a shadow root.
    QCOMPARE(element->index, 10);
}

QTEST_MAIN(ShadowRootTest)
#include "ShadowRootTest.moc"
