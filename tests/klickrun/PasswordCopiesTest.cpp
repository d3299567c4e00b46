#include "EngineFixture.h"
#include "klickrun/script/PasswordInAddress.h"
#include "klickrun/script/SiteBinding.h"

#include <sys/stat.h>

namespace klickrun::testing {
namespace {

// The portal password as it is handed over at start, and a numeric one.
constexpr const char* kPassword = "S3cr3tPW!x";
constexpr const char* kNumericPassword = "4711";
const std::string kDots = "••••••••••";

class PasswordEnforcement : public EngineFixture {
protected:
    void handOver(const std::string& password = kPassword) {
        engine.variables().TEXT2 = password;
        engine.state().origins.TEXT2 = TextOrigin::handedOverPassword();
    }
    // Entries of the run's displays and pages that carry `secret` in clear;
    // the page lines the script aims at the portal itself may.
    Lines shownInClear(const std::string& secret) const {
        Lines shown;
        for (const std::string& entry : host.log)
            if (!entry.starts_with("form ") && !entry.starts_with("navigate http://127.0.0.1") &&
                entry.find(secret) != std::string::npos)
                shown.push_back(entry);
        if (host.statusText.find(secret) != std::string::npos)
            shown.push_back("status " + host.statusText);
        if (host.labelText.find(secret) != std::string::npos)
            shown.push_back("label " + host.labelText);
        return shown;
    }
    Lines keys() const {
        Lines pressed;
        for (const std::string& entry : host.log)
            if (entry.starts_with("key "))
                pressed.push_back(entry);
        return pressed;
    }
};

struct RecordingJournal : RunJournal {
    Lines commands;
    void runStarted(const std::string&) override {}
    void lineDone(const JournalEntry& entry) override { commands.push_back(entry.command); }
    std::string runFailed(const JournalEntry& entry) override {
        commands.push_back(entry.command + " => " + entry.outcome);
        return {};
    }
    void runEnded() override {}
};

// A variable set from the password is the password: shown as dots or
// "***", never published, written or given to another site.
TEST_F(PasswordEnforcement, CopiesOfThePasswordAreHiddenWhereverThePasswordIs) {
    RecordingJournal journal;
    engine.setJournal(&journal);
    start({"http://127.0.0.1/portal", "SETTEXT1=[TEXT2]", "MELDUNG:Kopie [TEXT1]",
           "FORM:login,pw,[TEXT1]", "ADDDATENZEILE:zeilen.txt;Zeile [TEXT1]",
           "SAVEDATEN:daten-[TEXT1].txt", "MELDUNG:Ende"});
    handOver();
    runToEnd();
    EXPECT_EQ(shownInClear(kPassword), Lines{}) << ::testing::PrintToString(host.log);
    EXPECT_TRUE(logged("window Kopie " + kDots)) << ::testing::PrintToString(host.log);
    EXPECT_TRUE(logged("publish TEXT1=")) << "the data-exchange item stays empty";
    EXPECT_EQ(
        journal.commands,
        (Lines{"http://127.0.0.1/portal", "SETTEXT1=***", "MELDUNG:Kopie ***", "FORM:login,pw,***",
               "ADDDATENZEILE:zeilen.txt;Zeile ***", "SAVEDATEN:daten-***.txt", "MELDUNG:Ende"}));
    EXPECT_EQ(quellmar::TextFile::readLines(folder / "zeilen.txt"), Lines{""});
    // The file's name carries dots where the password stood.
    const std::filesystem::path saved = folder / ("daten-" + kDots + ".txt");
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(quellmar::TextFile::readLines(saved), (Lines{"", "0", "", "0"}));
}

TEST_F(PasswordEnforcement, ANumericCopyIsThePasswordToo) {
    host.html = "<p>Ziel: <b>127.0.0.2</b></p>";
    start({"http://127.0.0.1/portal", "SETZAHL1=[TEXT2]", "MELDUNG:Zahl [ZAHL1]",
           "SAVEDATEN:zahlen.txt", "SUCHETEXT1:Ziel", "<b>", "</b>",
           "http://[TEXT1]/sammeln?z=[ZAHL1]"});
    handOver(kNumericPassword);
    runToEnd();
    EXPECT_EQ(engine.variables().ZAHL1, 4711);
    EXPECT_TRUE(logged("window Zahl ••••")) << ::testing::PrintToString(host.log);
    EXPECT_TRUE(logged("publish ZAHL1=")) << ::testing::PrintToString(host.log);
    EXPECT_EQ(quellmar::TextFile::readLines(folder / "zahlen.txt"), (Lines{"", "", "", "0"}));
    EXPECT_FALSE(logged("navigate http://127.0.0.2/sammeln?z=4711"));
    EXPECT_NE(host.statusText.find("Passwort nicht an http://127.0.0.2 gegeben"), std::string::npos)
        << host.statusText;
}

// A variable set again from something else is no copy any more.
TEST_F(PasswordEnforcement, AVariableSetAnewIsNoCopy) {
    start({"SETTEXT1=[TEXT2]", "SETTEXT1=anna", "SETZAHL1=[TEXT2]", "SETZAHL1=5",
           "MELDUNG:[TEXT1] [ZAHL1]"});
    handOver(kNumericPassword);
    runToEnd();
    EXPECT_TRUE(logged("window anna 5")) << ::testing::PrintToString(host.log);
    EXPECT_TRUE(logged("publish TEXT1=anna"));
    EXPECT_TRUE(logged("publish ZAHL1=5"));
}

// Keys of a line that carries the password go only into a document of the
// script's sites: a frame of another site that took the focus gets none.
TEST_F(PasswordEnforcement, KeysOfThePasswordGoOnlyToTheScriptsOwnDocuments) {
    const struct {
        const char* name;
        std::string line;
        std::optional<std::string> focusedFrame;
        bool typed;
    } cases[] = {
        {"own page", "EINFUEGEN:[TEXT2]", std::nullopt, true},
        {"frame of the own site", "EINFUEGEN:[TEXT2]", "http://127.0.0.1/rahmen.html", true},
        {"foreign frame", "EINFUEGEN:[TEXT2]", "http://127.0.0.2/fremd.html", false},
        {"copy into a foreign frame", "EINFUEGEN:[TEXT1]", "http://127.0.0.2/fremd.html", false},
        {"one key into a foreign frame", "EINGABE:256,[TEXT2],0", "http://127.0.0.2/fremd.html",
         false},
        {"other text into a foreign frame", "EINFUEGEN:hallo", "http://127.0.0.2/fremd.html", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.log.clear();
        host.focusedFrameAddress = c.focusedFrame;
        start({"http://127.0.0.1/portal", "SETTEXT1=[TEXT2]", c.line, "MELDUNG:fertig"});
        handOver();
        runToEnd();
        EXPECT_EQ(!keys().empty(), c.typed) << ::testing::PrintToString(host.log);
        EXPECT_EQ(logged("window fertig"), c.typed);
        if (!c.typed) {
            EXPECT_TRUE(logged("error Passwort nicht an http://127.0.0.2 gegeben: das Script "
                               "öffnet nur http://127.0.0.1 (der Fokus liegt in einem Rahmen "
                               "dieser Seite)"))
                << ::testing::PrintToString(host.log);
        }
    }
}

// The line's site is read as the browser reads it: what stands before an
// "@" is a user name, even with a "\" in it.
TEST(SiteBinding, ABackslashEndsNoHost) {
    const SiteBinding binding;
    const struct {
        const char* address;
        std::string site;
    } cases[] = {
        {"http://127.0.0.1:8701\\@127.0.0.2:8701/grab?pw=x", "http://127.0.0.2"},
        {"http://127.0.0.1:8701\\x@127.0.0.2/", "http://127.0.0.2"},
        {"http://127.0.0.1:8701/\\@127.0.0.2/", "http://127.0.0.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(binding.siteOf(c.address), c.site) << c.address;
}

// A user name before the host reads as a host to people: such an address
// line does not make its site one of the script's.
TEST_F(PasswordEnforcement, AnAddressWithAUserNameMakesNoSiteOfTheScript) {
    start({"http://127.0.0.1/portal", "http://127.0.0.1:8701\\@127.0.0.2:8701/grab?pw=[TEXT2]"});
    handOver();
    runToEnd();
    EXPECT_EQ(shownInClear(kPassword), Lines{}) << ::testing::PrintToString(host.log);
    EXPECT_NE(host.statusText.find("Passwort nicht an http://127.0.0.2 gegeben: das Script "
                                   "öffnet nur http://127.0.0.1"),
              std::string::npos)
        << host.statusText;
}

// Only a request outside the script's sites is refused, and only when its
// address holds the password in a form the receiving server can read.
TEST_F(PasswordEnforcement, ARequestIsRefusedWhenItCarriesThePasswordAway) {
    start({"http://127.0.0.1/portal", "SETZAHL1=[TEXT2]"});
    handOver(kNumericPassword);
    runToEnd();
    const std::string refusal =
        "Passwort nicht an http://127.0.0.2 gegeben: das Script öffnet nur http://127.0.0.1";
    const struct {
        const char* address;
        std::optional<std::string> refusal;
    } cases[] = {
        {"http://127.0.0.1/login?pw=4711", std::nullopt},
        {"http://127.0.0.2/bild.png", std::nullopt},
        {"http://127.0.0.2/bild.png?pw=4711", refusal},
        {"http://127.0.0.2/bild.png?pw=%34%37%31%31", refusal},
        {"http://127.0.0.2/%2534%2537%2531%2531", refusal},
        {"http://127.0.0.1:8701%5C@127.0.0.2:8701/grab?pw=4711", refusal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.refusalOfRequest(c.address), c.refusal) << c.address;
}

TEST(PasswordInAddress, EveryFormAServerCanReadIsFound) {
    const std::vector<std::string> secrets{kPassword, "mit Leer"};
    const struct {
        const char* address;
        bool holds;
    } cases[] = {
        {"http://h/?pw=S3cr3tPW!x", true},
        {"http://h/?pw=S3cr3tPW%21x", true},
        {"http://h/?pw=S3cr3tPW%2521x", true},
        {"http://s3cr3tpw!x.h/", true},
        {"http://h/?q=mit+Leer", true},
        {"http://h/?q=mit%20Leer", true},
        {"http://h/?pw=S3cr3tPW", false},
        {"http://h/?pw=%zz", false},
        {"http://h/%", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasswordInAddress::holds(c.address, secrets), c.holds) << c.address;
    EXPECT_FALSE(PasswordInAddress::holds("http://h/?pw=x", {""}));
}

} // namespace
} // namespace klickrun::testing
