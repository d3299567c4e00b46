/*
 * Tests BrowserPage through a fresh BrowserFixture in each test, each with its own profile and the
 * local site. navigationRequested must carry each request's address and a frame flag. Requests for
 * a new window must end in newWindowRefused with nothing loaded. A navigation filter must see
 * lowercased addresses and block those for which it returns true. Each QSignalSpy is set up before
 * the load or action that emits its signal.
 */
#include "BrowserFixture.h"

#include <QtTest>

using testsupport::BrowserFixture;

class BrowserPageTest : public QObject {
    Q_OBJECT
private slots:
    void everyRequestIsAnnouncedWithItsFrame();
    void newWindowsAreRefusedWithTheirAddress_data();
    void newWindowsAreRefusedWithTheirAddress();
    void filterSeesTheAddressInLowerCaseAndCancels();
};

void BrowserPageTest::everyRequestIsAnnouncedWithItsFrame() {
    BrowserFixture browser;
    QSignalSpy requested(browser.page, &klickrun::BrowserPage::navigationRequested);
    QVERIFY(browser.load("iframe.html"));
    // Two requests: the page itself, flagged true, then the page inside its iframe, flagged false.
    QTRY_COMPARE_WITH_TIMEOUT(requested.size(), 2, BrowserFixture::kLoadWaitMs);
    QCOMPARE(requested[0][0].toUrl(), QUrl(browser.site.url("iframe.html")));
    QCOMPARE(requested[0][1].toBool(), true);
    QCOMPARE(requested[1][0].toUrl(), QUrl(browser.site.url("iframe-form.html")));
    QCOMPARE(requested[1][1].toBool(), false);
}

void BrowserPageTest::newWindowsAreRefusedWithTheirAddress_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("click"); // the element to click, none: the page opens it itself
    QTest::addColumn<QString>("requested");
    // Each row names the page, the selector to click (or none) and the page the new window would
    // have opened.
    QTest::newRow("window.open on a click") << "popup.html"
                                            << "#open"
                                            << "welcome.html";
    QTest::newRow("link to _blank") << "popup.html"
                                    << "#blank"
                                    << "links.html";
    QTest::newRow("window.open on load") << "popup-onload.html"
                                         << ""
                                         << "welcome.html";
}

void BrowserPageTest::newWindowsAreRefusedWithTheirAddress() {
    QFETCH(QString, page);
    QFETCH(QString, click);
    QFETCH(QString, requested);
    BrowserFixture browser;
    QSignalSpy refused(browser.page, &klickrun::BrowserPage::newWindowRefused);
    QVERIFY(browser.load(page));
    if (!click.isEmpty())
        QVERIFY(browser.web.setIndexedElement("", browser.indexOf("", click), "CLICK"));
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, BrowserFixture::kLoadWaitMs);
    QCOMPARE(refused.front().front().toUrl(), QUrl(browser.site.url(requested)));
    // Nothing was loaded: neither in this view nor anywhere else.
    QCOMPARE(browser.page->url(), QUrl(browser.site.url(page)));
    QVERIFY(!browser.site.paths.contains("/" + requested));
}

void BrowserPageTest::filterSeesTheAddressInLowerCaseAndCancels() {
    BrowserFixture browser;
    QStringList seen;
    // Records each address it is given and returns true, which blocks the navigation, for any
    // address containing "banner".
    browser.page->setNavigationFilter([&seen](const QString& lowerCaseUrl) {
        seen << lowerCaseUrl;
        return lowerCaseUrl.contains("banner");
    });
    QSignalSpy blocked(browser.page, &klickrun::BrowserPage::navigationBlocked);
    QSignalSpy accepted(browser.page, &klickrun::BrowserPage::navigationAccepted);
    QVERIFY(browser.load("login.html"));
    QCOMPARE(accepted.size(), 1);

    // A mixed-case address: the filter gets it lowercased, while the blocked signal carries it as
    // requested and the view stays on login.html.
    browser.web.navigate(browser.site.url("Banner.html?Werbung=1").toStdString());
    QTRY_COMPARE_WITH_TIMEOUT(blocked.size(), 1, BrowserFixture::kLoadWaitMs);
    QCOMPARE(seen.last(), browser.site.url("banner.html?werbung=1"));
    QCOMPARE(blocked.front().front().toUrl(), QUrl(browser.site.url("Banner.html?Werbung=1")));
    QCOMPARE(accepted.size(), 1);
    QVERIFY(!browser.site.paths.contains("/Banner.html"));
    QCOMPARE(browser.page->url(), QUrl(browser.site.url("login.html")));
}

QTEST_MAIN(BrowserPageTest)
#include "BrowserPageTest.moc"
