/*
 * Tests ControlSetter::ControlSetzen against a DryRunHost, on its own and inside the engine. They
 * check that the source view is shown during each page change and restored afterwards. They also
 * check that nothing happens without a document and that a page failure is either thrown, reported
 * in the status, or stops the run.
 */
#include "klickrun/script/ControlSetter.h"

#include "EngineFixture.h"
#include "klickrun/script/PageError.h"

namespace klickrun::testing {
namespace {

// A page that notes whether the text panel Memo2 was visible while it was changed.
class WatchedPage : public DryRunHost {
public:
    // One entry per call of either page setter, in call order.
    std::vector<bool> sourceViewDuringChange;

    bool setFormElements(const std::string& frame, const std::string& form,
                         const std::string& element, const std::string& value) override {
        sourceViewDuringChange.push_back(sourceViewShown);
        return DryRunHost::setFormElements(frame, form, element, value);
    }
    bool setIndexedElement(const std::string& frame, int index, const std::string& value) override {
        sourceViewDuringChange.push_back(sourceViewShown);
        return DryRunHost::setIndexedElement(frame, index, value);
    }
};

class ControlSetterTest : public ::testing::Test {
protected:
    WatchedPage page;
    // The watched page fills all four roles the setter is constructed with.
    ControlSetter setter{page, page, page, page};
};

TEST_F(ControlSetterTest, ShowsTheSourceViewWhileItRunsAndRestoresIt) {
    for (const bool visibleBefore : {false, true}) {
        page.sourceViewShown = visibleBefore;
        setter.ControlSetzen("", "INDEX", "4", "CLICK");
        page.missingForms = {"fehlt"};
        EXPECT_THROW(setter.ControlSetzen("", "fehlt", "user", "abc"), PageError);
        EXPECT_EQ(page.sourceViewShown, visibleBefore);
    }
    // Each of the two loop runs makes two setter calls (the missing form still reaches
    // setFormElements), so there are four entries, all shown.
    EXPECT_EQ(page.sourceViewDuringChange, (std::vector<bool>{true, true, true, true}));
}

TEST_F(ControlSetterTest, WithoutADocumentDoesNothing) {
    page.documentLoaded = false;
    page.missingForms = {"0"};
    setter.ControlSetzen("", "0", "user", "abc");
    setter.ControlSetzen("", "INDEX", "x", "CLICK");
    EXPECT_TRUE(page.log.empty());
    // No log entry, no recorded change and an empty status mean ControlSetzen returned before
    // touching the page.
    EXPECT_TRUE(page.sourceViewDuringChange.empty());
    EXPECT_EQ(page.statusText, "");
}

// The PageError leaves the setter with nothing logged, so no message box was shown.
TEST_F(ControlSetterTest, PageErrorInFormAddressingIsThrownWithoutAMessageBox) {
    page.pageFailure = "frame of another origin";
    EXPECT_THROW(setter.ControlSetzen("werbung", "0", "user", "abc"), PageError);
    EXPECT_TRUE(page.log.empty());
}

// An INDEX: or FORM: line with the page's answer, and what the run does then.
struct Addressing {
    const char* name;
    std::string line;
    // The default of 1000 elements lets any index in the table pass unless a case lowers it.
    int elementCount = 1000;
    std::set<std::string> missingForms = {};
    std::optional<std::string> pageFailure = std::nullopt;
    TickResult result = TickResult::Executed;
    std::string status = "";
    Lines logEntries = {};

    friend void PrintTo(const Addressing& addressing, std::ostream* out) {
        *out << addressing.line;
    }
};

class AddressingTest : public EngineFixture, public ::testing::WithParamInterface<Addressing> {};

TEST_P(AddressingTest, OneTick) {
    const Addressing& c = GetParam();
    host.elementCount = c.elementCount;
    host.missingForms = c.missingForms;
    host.pageFailure = c.pageFailure;
    start({c.line, "X"});
    EXPECT_EQ(tick(), c.result);
    // Only an executed line is removed and keeps the timer running; a stopped run leaves the line
    // in place and the timer off.
    const bool consumed = c.result == TickResult::Executed;
    EXPECT_EQ(remaining(), consumed ? Lines{"X"} : (Lines{c.line, "X"}));
    EXPECT_EQ(engine.timer().enabled, consumed);
    if (c.status.empty()) {
        EXPECT_EQ(host.statusText.find("Fehler"), std::string::npos) << host.statusText;
    } else {
        EXPECT_EQ(host.statusText, c.status);
    }
    for (const std::string& entry : c.logEntries)
        EXPECT_TRUE(logged(entry)) << "missing \"" << entry << "\"";
}

// Index problems only set a status and the run goes on. A missing form or a failing page on a FORM
// line stops the run. INDEX is recognised only in capitals: "index" is taken as a form name.
const Addressing kAddressings[] = {
    {.name = "IndexSetsTheElement",
     .line = "INDEX:INDEX,12,value",
     .logEntries = {"index 12,value"}},
    {.name = "IndexThatIsNoNumberOnlyReports",
     .line = "INDEX:INDEX,x,CLICK",
     .status = "Fehler Script: Index => x => CLICK"},
    {.name = "IndexBeyondTheElementsOnlyReports",
     .line = "INDEX:INDEX,12,CLICK",
     .elementCount = 5,
     .status = "Fehler Script: Index => 12 => CLICK"},
    {.name = "IndexOnAFailingPageOnlyReports",
     .line = "INDEX:INDEX,3,SETFOCUS",
     .pageFailure = "the page did not answer",
     .status = "Fehler Script: Index => 3 => SETFOCUS"},
    {.name = "IndexIsOnlyTheExactWord",
     .line = "INDEX:index,3,CLICK",
     .logEntries = {"form index,3,CLICK"}},
    {.name = "FormSetsTheElements",
     .line = "FORM:login,pass,SUBMIT",
     .logEntries = {"form login,pass,SUBMIT"}},
    {.name = "MissingFormShowsAMessageAndStops",
     .line = "FORM:9,user,abc",
     .missingForms = {"9"},
     .result = TickResult::Stopped,
     .logEntries = {"message Kann Formular 9 nicht finden", "error Kann Formular 9 nicht finden"}},
    {.name = "FailingPageStopsAFormLine",
     .line = "FORM:0,user,abc",
     .pageFailure = "the page did not answer",
     .result = TickResult::Stopped,
     .logEntries = {"error the page did not answer"}},
};

INSTANTIATE_TEST_SUITE_P(ControlSetzen, AddressingTest, ::testing::ValuesIn(kAddressings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace klickrun::testing
