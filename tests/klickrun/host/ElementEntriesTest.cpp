/*
 * Checks ElementEntries, which turns page elements into the text entries of four lists (frames,
 * forms, fields, links) and turns a double-clicked entry back into script lines. fill sorts a
 * page's elements into the lists in page order, and parse splits an entry into kind, number, name
 * and rest. fieldLines and linkLine then build FORM, INDEX, FRAME lines or addresses from these
 * parts. The same tests cover select options read from innerHtml, the cursor information text, the
 * dump file, and how a password field and a value equal to TEXT2 are kept out of the entries and
 * the lines.
 */
#include "klickrun/host/ElementEntries.h"

#include "common/IoError.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace klickrun {
namespace {

using Lines = std::vector<std::string>;
using Option = ElementEntries::SelectOption;

// Builds a PageElement with only index, tag and name set; every other member keeps its default.
PageElement element(int index, std::string tag, std::string name = {}) {
    PageElement e;
    e.index = index;
    e.tag = std::move(tag);
    e.name = std::move(name);
    return e;
}

TEST(ElementEntries, EntriesHaveTheirListsFormats) {
    PageElement iframe = element(3, "IFRAME", "werbung");
    iframe.src = "http://127.0.0.1/w.html";
    PageElement frame = element(4, "FRAME", "");
    frame.src = "menu.html";
    PageElement form = element(7, "FORM", "login");
    form.action = "/anmelden";
    PageElement input = element(9, "INPUT", "user");
    input.value = "abc;def";
    PageElement secret = element(10, "INPUT", "pin");
    // With its value unreadable, the field entry shows the element's innerHtml in place of the
    // value.
    secret.valueReadable = false;
    secret.innerHtml = "<b>x</b>";
    PageElement select = element(11, "SELECT", "land");
    select.innerHtml = "<option value=\"1\">A</option>";
    PageElement link = element(12, "A", "oben");
    link.href = "http://127.0.0.1/x.html";

    EXPECT_EQ(ElementEntries::frameEntry(iframe),
              "IFRAME 3;werbung;  src: http://127.0.0.1/w.html");
    EXPECT_EQ(ElementEntries::frameEntry(frame), "FRAME 4;;  src: menu.html");
    EXPECT_EQ(ElementEntries::formEntry(form), "FORM 7;login;  action: /anmelden");
    EXPECT_EQ(ElementEntries::fieldEntry(input), "INPUT 9;user;abc;def");
    EXPECT_EQ(ElementEntries::fieldEntry(secret), "INPUT 10;pin;<b>x</b>");
    EXPECT_EQ(ElementEntries::fieldEntry(select), "SELECT 11;land;<option value=\"1\">A</option>");
    // The link entry puts href and name next to each other with no separator, then an empty last
    // field.
    EXPECT_EQ(ElementEntries::linkEntry(link), "LINK 12;http://127.0.0.1/x.htmloben;");
}

TEST(ElementEntries, FillSortsTheDocumentsElementsIntoTheFourListsInOrder) {
    const std::vector<PageElement> page = {
        element(0, "HTML"),  element(1, "A", "a1"), element(2, "FORM", "f"), element(3, "INPUT"),
        element(4, "DIV"),   element(5, "SELECT"),  element(6, "IFRAME"),    element(7, "a", "a2"),
        element(8, "FRAME"), element(9, "TEXTAREA")};
    const auto lists = ElementEntries::fill(page);
    const auto indexes = [](const std::vector<ElementEntries::ListEntry>& list) {
        std::vector<int> result;
        for (const auto& entry : list)
            result.push_back(entry.element.index);
        return result;
    };
    EXPECT_EQ(indexes(lists.links), (std::vector<int>{1, 7}));
    EXPECT_EQ(indexes(lists.forms), (std::vector<int>{2}));
    EXPECT_EQ(indexes(lists.fields), (std::vector<int>{3, 5}));
    EXPECT_EQ(indexes(lists.frames), (std::vector<int>{6, 8}));
    // Empty name and value still leave their semicolons, so the entry keeps three fields.
    EXPECT_EQ(lists.fields[1].text, "SELECT 5;;");
    EXPECT_EQ(lists.frames[0].text, "IFRAME 6;;  src: ");
}

TEST(ElementEntries, ParseSplitsAtTheFirstBlankAndTheSemicolons) {
    const struct {
        const char* entry;
        const char* kind;
        const char* number;
        const char* name;
        const char* rest;
    } cases[] = {
        {"INPUT 12;user;abc", "INPUT", "12", "user", "abc"},
        {"INPUT 12;user;a;b c", "INPUT", "12", "user", "a;b c"},
        {"FORM 2;;  action: /x", "FORM", "2", "", "  action: /x"},
        {"LINK 5;http://a/b c;", "LINK", "5", "http://a/b c", ""},
        {"INPUT 3", "INPUT", "", "", "3"},
        {"nothing", "", "", "", "nothing"},
    };
    for (const auto& c : cases) {
        const auto parsed = ElementEntries::parse(c.entry);
        EXPECT_EQ(parsed.kind, c.kind) << c.entry;
        EXPECT_EQ(parsed.number, c.number) << c.entry;
        EXPECT_EQ(parsed.name, c.name) << c.entry;
        EXPECT_EQ(parsed.rest, c.rest) << c.entry;
    }
}

TEST(ElementEntries, FieldDoubleClickLines) {
    const struct {
        const char* title;
        const char* entry;
        const char* frame;
        const char* form;
        std::optional<std::string> chosen;
        Lines lines;
    } cases[] = {
        {"named input in a form", "INPUT 3;user;abc", "", "login", {}, {"FORM:login,user,abc"}},
        {"unnamed input in a form uses its number", "INPUT 3;;abc", "", "0", {}, {"FORM:0,3,abc"}},
        {"blank name counts as none", "INPUT 3; ;abc", "", "0", {}, {"FORM:0,3,abc"}},
        {"without a form: index addressing by number",
         "INPUT 12;user;v",
         "",
         "",
         {},
         {"INDEX:INDEX,12,v"}},
        {"unnamed without a form", "INPUT 12;;value", "", "", {}, {"INDEX:INDEX,12,value"}},
        {"blank form counts as none", "INPUT 12;user;v", "", "  ", {}, {"INDEX:INDEX,12,v"}},
        {"frame line comes first",
         "INPUT 3;user;abc",
         "main",
         "login",
         {},
         {"FRAME:main", "FORM:login,user,abc"}},
        {"frame by position", "INPUT 12;;x", "0", "", {}, {"FRAME:0", "INDEX:INDEX,12,x"}},
        {"a value holding separators", "INPUT 3;q;a;b,c", "", "f", {}, {"FORM:f,q,a;b,c"}},
        {"select takes the chosen option",
         "SELECT 5;land;<option value=1>A",
         "",
         "f",
         std::string("FR"),
         {"FORM:f,land,FR"}},
        {"select without a choice", "SELECT 5;land;<option>", "", "", {}, {"INDEX:INDEX,5,[WERT]"}},
        {"another kind gets the placeholder",
         "TEXTAREA 8;t;x",
         "",
         "f",
         std::string("y"),
         {"FORM:f,t,[WERT]"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElementEntries::fieldLines(c.entry, c.frame, c.form, c.chosen), c.lines)
            << c.title;
}

TEST(ElementEntries, LinkDoubleClickNavigatesToAnAddressOrClicksByIndex) {
    // A real address is trimmed and used as it is; a javascript: or empty address becomes a click
    // by the entry's number.
    EXPECT_EQ(ElementEntries::linkLine("LINK 12; http://127.0.0.1/a.html ;"),
              "http://127.0.0.1/a.html");
    EXPECT_EQ(ElementEntries::linkLine("LINK 12;javascript:void(0);"), "INDEX:INDEX,12,CLICK");
    EXPECT_EQ(ElementEntries::linkLine("LINK 7;;"), "INDEX:INDEX,7,CLICK");

    // The entry glues the name to the address; the element gives the address alone.
    PageElement named = element(4, "A", "oben");
    named.href = "http://127.0.0.1/a.html";
    // linkLine on the entry returns href and name glued together; on the element it returns href
    // alone, and "#" also gives a click by index.
    EXPECT_EQ(ElementEntries::linkLine(ElementEntries::linkEntry(named)),
              "http://127.0.0.1/a.htmloben");
    EXPECT_EQ(ElementEntries::linkLine(named), "http://127.0.0.1/a.html");
    named.href = "#";
    EXPECT_EQ(ElementEntries::linkLine(named), "INDEX:INDEX,4,CLICK");
}

TEST(ElementEntries, ChosenFrameOrFormIsTheNameOrThePosition) {
    // The name field is used when it holds more than blanks, and otherwise the list position
    // passed in, as text.
    EXPECT_EQ(ElementEntries::chosenName("FRAME 4;menu;  src: m.html", 1), "menu");
    EXPECT_EQ(ElementEntries::chosenName("IFRAME 4;;  src: m.html", 2), "2");
    EXPECT_EQ(ElementEntries::chosenName("FORM 9; ;  action: /", 0), "0");
}

TEST(ElementEntries, SelectOptionsFromInnerHtml) {
    const struct {
        const char* title;
        const char* html;
        std::vector<Option> options;
    } cases[] = {
        {"double quotes",
         R"(<option value="FR">France</option><option value="DE" selected>Allemagne</option>)",
         {{"France", "FR"}, {"Allemagne", "DE"}}},
        {"upper-case tags, single quotes and bare values",
         "<OPTION VALUE='a b'>Eins</OPTION>\n<OPTION value=2 selected>Zwei</OPTION>",
         {{"Eins", "a b"}, {"Zwei", "2"}}},
        {"labels are trimmed and entities decoded",
         "<option value=\"x&amp;y\">\n  Fish &amp; Chips\n</option>",
         {{"Fish & Chips", "x&y"}}},
        {"a quoted value may hold >", R"(<option value="a>b">L</option>)", {{"L", "a>b"}}},
        {"without a value the label is the value",
         "<option>Eins</option><option>Zwei</option>",
         {{"Eins", "Eins"}, {"Zwei", "Zwei"}}},
        {"value in a label or other attribute is no value",
         R"(<option data-value="q" value="1">best value=2</option>)",
         {{"best value=2", "1"}}},
        {"text before the first option is skipped",
         "value=9><option value=3>C</option>",
         {{"C", "3"}}},
        {"optgroups are no options",
         R"(<optgroup label="g"><option value="1">A</option></optgroup>)",
         {{"A", "1"}}},
        {"no options", "<b>nothing</b>", {}},
        {"an unfinished tag ends the list",
         "<option value=1>A</option><option value=",
         {{"A", "1"}}},
    };
    // Options are read from <option> tags only, ignoring case and optgroups, with labels trimmed
    // and entities decoded. Only the value attribute counts, and without one the label is the
    // value; an unfinished tag ends the list.
    for (const auto& c : cases)
        EXPECT_EQ(ElementEntries::selectOptions(c.html), c.options) << c.title;
}

TEST(ElementEntries, OptionLinesCarryTheValueAfterTheTab) {
    // The value follows the first tab, so later tabs belong to it; a line without a tab is its own
    // value.
    const std::string line = ElementEntries::optionLine({"France", "FR"});
    EXPECT_EQ(line, "France\tFR");
    EXPECT_EQ(ElementEntries::optionValue(line), "FR");
    EXPECT_EQ(ElementEntries::optionValue("a\tb\tc"), "b\tc");
    EXPECT_EQ(ElementEntries::optionValue("plain"), "plain");
}

TEST(ElementEntries, ElementInformationAtTheCursor) {
    EXPECT_EQ(ElementEntries::viewportPoint({500, 300}, 10, 20, 185),
              (ElementEntries::ViewportPoint{305, 255}));

    PageElement e = element(42, "INPUT", "user");
    e.id = "u1";
    e.innerHtml = "";
    e.innerText = "t";
    e.outerText = "ot";
    e.outerHtml = "<input name=user>";
    // The lines are position, tag, id, innerHtml, innerText, index, outerText and outerHtml, in
    // that order, joined by "\n"; the element's name is not shown.
    EXPECT_EQ(ElementEntries::elementInformation(e, {500, 300}),
              "Position: x500  y300\nName: INPUT\nID :  u1\ninnerHtml:\ninnerText:t\n"
              "Index:42\nouterText:ot\nouterHtml:<input name=user>");
}

TEST(ElementEntries, DumpLinesFallBackToTextThenId) {
    PageElement e = element(5, "P", "n");
    e.id = "i";
    e.innerHtml = "<b>x</b>";
    e.innerText = "x";
    // A dump line is tag;index;innerHtml;name; and falls back to innerText when innerHtml is
    // unreadable. With neither readable it becomes tag;index;id, with no name and no trailing ';'.
    EXPECT_EQ(ElementEntries::dumpLine(e), "P;5;<b>x</b>;n;");
    e.innerHtmlReadable = false;
    EXPECT_EQ(ElementEntries::dumpLine(e), "P;5;x;n;");
    e.innerTextReadable = false;
    EXPECT_EQ(ElementEntries::dumpLine(e), "P;5;i");
}

TEST(ElementEntries, DumpFileEndsEveryLineWithCrLf) {
    testsupport::TempFolder folder;
    const auto file = folder / ElementEntries::kDumpFileName;
    PageElement multiLine = element(1, "DIV", "d");
    multiLine.innerHtml = "a\nb\r\nc";
    ElementEntries::writeDump(file, {element(0, "HTML"), multiLine});
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Every line ends with CRLF, a lone "\n" inside a value becomes "\r\n", and an existing "\r\n"
    // is not doubled.
    EXPECT_EQ(bytes.str(), "HTML;0;;;\r\nDIV;1;a\r\nb\r\nc;d;\r\n");
    // Writing into a folder that does not exist throws quellmar::IoError.
    EXPECT_THROW(ElementEntries::writeDump(folder / "no" / "x.txt", {}), quellmar::IoError);
}

// A password field's value shows as dots in the lists; a double click on it
// writes the placeholder, so the editor and the saved script never hold it.
// Every other text is shown as it is, even when it holds TEXT2's letters.
TEST(ElementEntries, APasswordFieldShowsDotsAndOtherTextsStayAsTheyAre) {
    PageElement password = element(4, "INPUT", "pass");
    password.type = "password";
    password.value = "geheim";
    PageElement name = element(5, "INPUT", "name");
    name.value = "Helene";
    PageElement link = element(6, "A");
    link.href = "http://127.0.0.1/seite";

    const ElementEntries::Lists lists = ElementEntries::fill({password, name, link});
    // Each of the value's six letters shows as one dot, but the element in the entry keeps the
    // real value.
    EXPECT_EQ(lists.fields.at(0).text, "INPUT 4;pass;••••••");
    EXPECT_EQ(lists.fields.at(1).text, "INPUT 5;name;Helene");
    EXPECT_EQ(lists.links.at(0).text, "LINK 6;http://127.0.0.1/seite;");
    EXPECT_EQ(lists.fields.at(0).element.value, "geheim") << "the page's own value stays";

    // The last argument is TEXT2's value; the "e" inside "Helene" does not match it, so the value
    // is written as it is.
    EXPECT_EQ(ElementEntries::fieldLines(ElementEntries::fieldEntry(name), "", "login", {}, "e"),
              (Lines{"FORM:login,name,Helene"}));
    password.type = "text";
    // As a text field the entry shows "geheim", and since that equals TEXT2 the line writes
    // [TEXT2].
    EXPECT_EQ(ElementEntries::fieldLines(ElementEntries::fieldEntry(password), "", "login", {},
                                         "geheim"),
              (Lines{"FORM:login,pass,[TEXT2]"}));
    // A chosen option equal to TEXT2 is replaced by [TEXT2] as well.
    EXPECT_EQ(ElementEntries::fieldLines("SELECT 3;wahl;", "", "", std::string("geheim"), "geheim"),
              (Lines{"INDEX:INDEX,3,[TEXT2]"}));
}

} // namespace
} // namespace klickrun
