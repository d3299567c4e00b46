#include "numora/draws/DrawUpdate.h"

#include "common/ConversionError.h"
#include "numora/draws/DrawUpdateWindow.h"
#include "numora/texts/MessageTable.h"
#include "platform/http/HttpClient.h"
#include "support/DrawFixture.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using numora::DayCount;
using numora::DrawFile;
using numora::DrawUpdate;
using numora::TZiehung;
using testsupport::draw;

namespace {

constexpr const char* kServer = "http://127.0.0.1:8080";
// run is given only kServer, yet every request URL the tests expect is this prefix followed by the
// draw date as yyyymmdd, e.g. url("20081008").
constexpr const char* kPrefix = "http://127.0.0.1:8080/zahlen/numora.asp?Programm=Numora&Datum=";

std::string url(const char* yyyymmdd) {
    return kPrefix + std::string(yyyymmdd);
}

// Answers from a table by URL; an address it does not know gets no answer.
class FakeHttpClient : public quellmar::HttpClient {
public:
    std::map<std::string, quellmar::HttpResponse> answers;
    std::vector<quellmar::HttpRequest> requests;
    std::function<void()> onRequest;

    // Logs the request before anything else, so urls() keeps every attempt, answered or not.
    // onRequest fires before the lookup, so a test can change window state such as the stop flag
    // or proxy port while a request is under way. An unknown URL yields status 0, reason text
    // "Connection refused" and an empty body.
    quellmar::HttpResponse get(const quellmar::HttpRequest& request) override {
        requests.push_back(request);
        if (onRequest)
            onRequest();
        const auto found = answers.find(request.url);
        if (found == answers.end())
            return {0, "Connection refused", ""};
        return found->second;
    }
    // Request URLs in the order they were made, so a test can compare the whole expected list at
    // once.
    std::vector<std::string> urls() const {
        std::vector<std::string> result;
        for (const auto& request : requests)
            result.push_back(request.url);
        return result;
    }
};

// The proxy fields and the stop flag are plain members a test sets, and every output call is
// recorded for later checks.
class FakeWindow : public numora::DrawUpdateWindow {
public:
    std::string host;
    // With this default and an empty host, the first test expects proxyPort 80 and an empty
    // proxyHost in the request.
    std::string port = "80";
    bool stopped = false;
    bool running = false;
    // Every setRunning call in order, so a test can check that the run both sets and clears the
    // flag, e.g. {true, false}.
    std::vector<bool> runningChanges;
    // One list of texts per status panel, chosen by the panel argument; the tests use panels 0 and
    // 1.
    std::vector<std::string> status[2];
    std::vector<std::string> drawLines;
    std::vector<std::string> crossSums;
    int eventRounds = 0;

    std::string proxyHost() const override { return host; }
    std::string proxyPort() const override { return port; }
    bool stopRequested() const override { return stopped; }
    void setRunning(bool value) override {
        running = value;
        runningChanges.push_back(value);
    }
    void showStatus(int panel, const std::string& text) override { status[panel].push_back(text); }
    void showDownloadedDraw(const std::string& line, const std::string& sum) override {
        drawLines.push_back(line);
        crossSums.push_back(sum);
    }
    // Only counts calls; the stored-lines test expects three for a run that makes three requests.
    void processEvents() override { ++eventRounds; }
};

class DrawUpdateTest : public ::testing::Test {
protected:
    // Members are built in declaration order and each later one takes earlier ones: file uses the
    // folder's path, display uses file and messages, update uses all of them, so this order must
    // stay.
    testsupport::TempFolder folder;
    DrawFile file{folder.path()};
    numora::MessageTable messages;
    numora::DrawDisplay display{file, messages};
    FakeHttpClient http;
    FakeWindow window;
    DrawUpdate update{file, display, messages, http, window};

    // Sets or overwrites the answer for one draw date; status and reason text default to 200 and
    // "OK".
    void answer(const char* yyyymmdd, std::string body, int status = 200, std::string text = "OK") {
        http.answers[url(yyyymmdd)] = {status, std::move(text), std::move(body)};
    }
    // The given day counts as today, the last date the run may request.
    numora::DrawDisplay::Outcome runUntil(int year, int month, int day) {
        return update.run(kServer, DayCount::fromCivil(year, month, day));
    }
};

} // namespace

TEST_F(DrawUpdateTest, AnEmptyFileAsksFromWednesdayTheEighthOfOctober2008OnThroughToday) {
    // No answers are set, so every request gets status 0 and nothing is stored; the expected dates
    // are Wednesday 8th, Thursday 9th, Saturday 11th, Monday 13th and Wednesday 15th, leaving out
    // the 10th, 12th and 14th.
    runUntil(2008, 10, 15);
    EXPECT_EQ(http.urls(),
              (std::vector<std::string>{url("20081008"), url("20081009"), url("20081011"),
                                        url("20081013"), url("20081015")}));
    // The first request carries the fixed request settings; the empty proxy host and port 80 come
    // from FakeWindow's defaults.
    const quellmar::HttpRequest& first = http.requests.front();
    EXPECT_EQ(first.accept, "text/html, */*");
    EXPECT_EQ(first.userAgent, "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(first.connectTimeoutMs, 5000);
    EXPECT_EQ(first.readTimeoutMs, 5000);
    EXPECT_EQ(first.maxRedirects, 15);
    EXPECT_EQ(first.proxyHost, "");
    EXPECT_EQ(first.proxyPort, 80);
    EXPECT_TRUE(file.readAll().empty());
}

TEST_F(DrawUpdateTest, AMissingFileIsCreatedAndFilled) {
    // The fixture never creates the draw file, so this run starts without one; one answered line
    // yields one record.
    answer("20081008", "1,2,3,4,5,6,1234567\r\n");
    runUntil(2008, 10, 8);
    ASSERT_EQ(file.readAll().size(), 1u);
}

TEST_F(DrawUpdateTest, ANewestDrawOnSaturdayMakesMondayTheFirstRequest) {
    // Newest stored draw Saturday 2nd, today Wednesday 6th: requests start at Monday 4th and skip
    // the 5th.
    file.rewrite({draw(2024, 3, 2, {1, 2, 3, 4, 5}, 1)}, DrawFile::kEntryTemporary);
    runUntil(2024, 3, 6);
    EXPECT_EQ(http.urls(), (std::vector<std::string>{url("20240304"), url("20240306")}));
}

TEST_F(DrawUpdateTest, StoresEachLineUnderTheRequestedDateAndShowsTheNewestDrawAfterwards) {
    TZiehung stored = draw(2008, 10, 6, {3, 17, 22, 41, 48}, 7);
    stored.Frei13 = 4;
    stored.Frei15 = 5;
    stored.Frei23 = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    file.rewrite({stored}, DrawFile::kEntryTemporary);
    // Spaces around fields are dropped and the five numbers sorted, so 17,3,45,9,28 becomes 3 9 17
    // 28 45 with chance number 6 and digits 1234567; the second line under the same date gives a
    // second record of the 8th. The 9th has no answer and stores nothing.
    answer("20081008", "17, 3,45, 9,28, 6,1234567\r\n 1 ,2,3,4,5,10,7654321\r\n");
    answer("20081011", "8,7,6,5,4,3,0000001");

    EXPECT_EQ(runUntil(2008, 10, 11), numora::DrawDisplay::Outcome::Shown);

    // Each expected new record carries the stored draw's Frei23 but keeps Frei13 and Frei15 as
    // draw() leaves them.
    TZiehung first = draw(2008, 10, 8, {3, 9, 17, 28, 45}, 6);
    first.Ziffern = {1, 2, 3, 4, 5, 6, 7};
    first.Frei23 = stored.Frei23;
    TZiehung second = draw(2008, 10, 8, {1, 2, 3, 4, 5}, 10);
    second.Ziffern = {7, 6, 5, 4, 3, 2, 1};
    second.Frei23 = stored.Frei23;
    TZiehung third = draw(2008, 10, 11, {4, 5, 6, 7, 8}, 3);
    third.Ziffern = {0, 0, 0, 0, 0, 0, 1};
    third.Frei23 = stored.Frei23;
    EXPECT_EQ(file.readAll(), (std::vector<TZiehung>{stored, first, second, third}));

    // The first downloaded line shown is the 8th's first line; its cross sum is 3+9+17+28+45 =
    // 102.
    EXPECT_EQ(window.drawLines.front(), "Mi 08.10.08     3  9  17  28  45   n°: 6");
    EXPECT_EQ(window.crossSums.front(), "Quersumme: 102");
    EXPECT_EQ(window.eventRounds, 3);
    // After the run the display points at the newest record, index 3 of four, and the picker at
    // its day, the 11th.
    EXPECT_EQ(display.aktuellerIndex(), 3);
    EXPECT_EQ(display.pickerDay(), DayCount::fromCivil(2008, 10, 11));
}

// The cross-sum label of a run follows the message table of the chosen language.
TEST_F(DrawUpdateTest, TheCrossSumLabelIsWordedInTheChosenLanguage) {
    // Only entry 43 is filled, and the run takes its label from there; with 1+2+3+4+5 the window
    // shows "Somme: 15".
    std::vector<std::string> french(60, "");
    french[43] = "Somme";
    messages.replace(french);
    answer("20081008", "1,2,3,4,5,6,1234567\r\n");
    runUntil(2008, 10, 8);
    ASSERT_EQ(window.crossSums.size(), 1u);
    EXPECT_EQ(window.crossSums.front(), "Somme: 15");
}

TEST_F(DrawUpdateTest, AMalformedLineDropsTheRestOfItsAnswerButNotTheRun) {
    // stored counts the records of the 8th that must survive; each run also stores the 9th's line,
    // so the file holds stored + 1.
    struct Case {
        const char* body;
        int status;
        std::size_t stored; // records of the 8th
    };
    for (const Case& c : {
             // The first body's second line has a six-digit digit field, so it and the third line
             // are dropped, keeping one; an HTML first line loses the whole answer; a 404 stores
             // nothing despite a valid body; a 302 body is still read and its line kept.
             Case{"1,2,3,4,5,6,1234567\n1,2,3,4,5,6,123456\n7,8,9,10,11,2,1234567\n", 200, 1},
             Case{"<html><body>Leider nichts</body></html>\n1,2,3,4,5,6,1234567", 200, 0},
             Case{"1,2,3,4,5,6,1234567", 404, 0},
             Case{"1,2,3,4,5,6,1234567", 302, 1},
         }) {
        SCOPED_TRACE(c.body);
        // Each case starts from an empty file and a cleared log; answer() overwrites the previous
        // case's body for the 8th.
        file.createEmpty();
        http.requests.clear();
        answer("20081008", c.body, c.status);
        answer("20081009", "9,8,7,6,5,4,1111111");
        runUntil(2008, 10, 9);
        const std::vector<TZiehung> records = file.readAll();
        ASSERT_EQ(records.size(), c.stored + 1);
        EXPECT_EQ(records.back().day(), DayCount::fromCivil(2008, 10, 9));
    }
}

TEST_F(DrawUpdateTest, TheStatusBarShowsLoadingThenTheAnswerTextAndTheDisclaimer) {
    // The 8th answers 404 with its reason text and the 9th has no answer, so panel 0 shows
    // "Loading" then the answer's text once per request, the unanswered one giving "Connection
    // refused".
    answer("20081008", "", 404, "Not Found");
    runUntil(2008, 10, 9);
    EXPECT_EQ(window.status[0],
              (std::vector<std::string>{"Loading", "Not Found", "Loading", "Connection refused"}));
    EXPECT_EQ(window.status[1].back(), "Keine Gewähr für die Richtigkeit der Zahlen!");
}

TEST_F(DrawUpdateTest, StopEndsTheRunAfterTheAnswerUnderWayAndTheNextRunGoesOnFromThere) {
    answer("20081008", "1,2,3,4,5,6,1234567");
    answer("20081009", "1,2,3,4,5,7,1234567");
    // The stop flag is set while the first request is under way: its answer is still stored, but
    // no further date is asked for.
    http.onRequest = [this] { window.stopped = true; };
    runUntil(2008, 10, 15);
    EXPECT_EQ(http.urls(), std::vector<std::string>{url("20081008")});
    EXPECT_EQ(file.readAll().size(), 1u);
    EXPECT_FALSE(window.running);

    http.onRequest = nullptr;
    http.requests.clear();
    window.stopped = false;
    // The newest stored draw is now the 8th, so this run starts at the 9th.
    runUntil(2008, 10, 9);
    EXPECT_EQ(http.urls(), std::vector<std::string>{url("20081009")});
    EXPECT_EQ(file.readAll().size(), 2u);
}

TEST_F(DrawUpdateTest, NothingIsRequestedWhenTheNewestDrawIsTodayOrLater) {
    file.rewrite(
        {draw(2008, 10, 6, {3, 17, 22, 41, 48}, 7), draw(2008, 10, 13, {1, 2, 3, 4, 5}, 1)},
        DrawFile::kEntryTemporary);
    // The display points at the older draw first, so its move to index 1, the newest, shows even
    // though no request is made.
    display.ziehungWaehlen(DayCount::fromCivil(2008, 10, 6));
    runUntil(2008, 10, 13);
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(display.aktuellerIndex(), 1);
    EXPECT_EQ(window.runningChanges, (std::vector<bool>{true, false}));
}

TEST_F(DrawUpdateTest, TheProxyFieldsAreReadBeforeEveryRequest) {
    window.host = "proxy.local";
    window.port = "3128";
    // The port text changes after the first request, so the request for the 9th must carry 8081
    // rather than 3128.
    http.onRequest = [this] { window.port = "8081"; };
    runUntil(2008, 10, 9);
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(http.requests[0].proxyHost, "proxy.local");
    EXPECT_EQ(http.requests[0].proxyPort, 3128);
    EXPECT_EQ(http.requests[1].proxyPort, 8081);
}

TEST_F(DrawUpdateTest, AProxyPortThatIsNoPortNumberEndsTheRunNamingTheTextAndResetsTheWindow) {
    // Trailing letters, empty text, a value above 65535 and a negative value each fail conversion;
    // the error carries the text as given, no request is made and the window is set back to not
    // running.
    for (const char* port : {"80a", "", "70000", "-1"}) {
        SCOPED_TRACE(port);
        window.port = port;
        http.requests.clear();
        try {
            runUntil(2008, 10, 15);
            ADD_FAILURE() << "no error";
        } catch (const quellmar::ConversionError& error) {
            EXPECT_EQ(error.text(), port);
        }
        EXPECT_TRUE(http.requests.empty());
        EXPECT_FALSE(window.running);
    }
}
