#pragma once

#include "klickrun/host/PageElement.h"
#include "klickrun/script/ScreenPoint.h"
#include "klickrun/script/SecretMask.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klickrun {

// The texts of the element panel (`Panel2`: frames `ListBox1`, forms `Memo3`,
// fields `Memo4`, links `Memo5`), the script lines its double clicks insert,
// and the texts of the inspection aids. Entries are fields separated by ";":
//   frame  "IFRAME " i ";" name ";  src: " src        (or "FRAME " ...)
//   form   "FORM " i ";" name ";  action: " action
//   field  "INPUT " i ";" name ";" value              (inner HTML when the value is not readable)
//          "SELECT " i ";" name ";" inner HTML         (the options; may hold line breaks)
//   link   "LINK " i ";" href name ";"                (name right after the address)
// i is the element's index (its position in the document, or in the chosen form).
class ElementEntries {
public:
    static constexpr const char* kDumpFileName = "Elemente.txt";
    // The value a field line gets when the field's value is not known.
    static constexpr const char* kValuePlaceholder = "[WERT]";
    // The caption bar above the browser, between the window's top and the page.
    static constexpr int kCaptionHeight = 25;

    // One entry of a list, with the element it was made from. The text is
    // the one shown, with the secret as dots; the element is as the page has it.
    struct ListEntry {
        std::string text;
        PageElement element;
    };

    struct Lists {
        std::vector<ListEntry> frames;
        std::vector<ListEntry> forms;
        std::vector<ListEntry> fields;
        std::vector<ListEntry> links;
    };

    // An entry split into its fields: "INPUT 12;user;abc" gives kind "INPUT",
    // number "12", name "user", rest "abc". A missing ";" leaves the field
    // before it empty.
    struct ParsedEntry {
        std::string kind;
        std::string number;
        std::string name;
        // Everything after the second ";", so a value may itself hold ";".
        std::string rest;
    };

    struct SelectOption {
        std::string label;
        std::string value;
        friend bool operator==(const SelectOption&, const SelectOption&) = default;
    };

    // A point in the browser's page, as elementFromPoint takes it.
    struct ViewportPoint {
        int x = 0;
        int y = 0;
        friend bool operator==(const ViewportPoint&, const ViewportPoint&) = default;
    };

    // --- Entries of the four lists.
    static std::string frameEntry(const PageElement& frame);
    static std::string formEntry(const PageElement& form);
    // A password field's value as dots unless `passwordAsDots` is false (the
    // line a double click makes needs the value itself).
    static std::string fieldEntry(const PageElement& field, bool passwordAsDots = true);
    static std::string linkEntry(const PageElement& link);
    // The four lists from a document's elements in order: tag A gives a link,
    // INPUT and SELECT a field, FORM a form, IFRAME and FRAME a frame; other
    // tags nothing. For a chosen form, pass its elements and take `fields`.
    // A password field's value shows as dots; every other text as it is.
    static Lists fill(const std::vector<PageElement>& elements);

    static ParsedEntry parse(std::string_view entry);

    // --- Clicks and double clicks.

    // Frame or form list click: the name of the chosen entry when it is not
    // blank, else its `position` in the list (the new AktuellerFrame or AktuellesFormular).
    static std::string chosenName(std::string_view entry, int position);

    // Field list double click: the lines to insert at the caret's line, in
    // order. The value is the entry's own for INPUT, `chosenOption` (the
    // value the user picked from selectOptions) for SELECT, else "[WERT]".
    // With `aktuellerFrame` not empty a "FRAME:" line comes first. With
    // `aktuellesFormular` not blank the field is addressed in that form by
    // its name (its number when the name is blank): "FORM:" form "," name "," value;
    // otherwise by its number: "INDEX:INDEX," i "," value, because index
    // addressing can only resolve a number. A value that is the `password`
    // (TEXT2) becomes the placeholder "[TEXT2]", so the editor and the saved
    // script never hold it, and the line still sets it when it runs.
    static std::vector<std::string> fieldLines(std::string_view entry,
                                               std::string_view aktuellerFrame,
                                               std::string_view aktuellesFormular,
                                               const std::optional<std::string>& chosenOption = {},
                                               const std::string& password = {});

    // Link list double click on the entry text alone: the text between the
    // first and second ";" trimmed, when it holds "/", as a navigation line;
    // else "INDEX:INDEX," i ",CLICK". As the entry holds the name attribute
    // right after the address, a named link gives a wrong address here: use
    // the element form when the element is at hand.
    static std::string linkLine(std::string_view entry);
    // The same from the link element: its href trimmed (without the name)
    // when it holds "/", else "INDEX:INDEX," index ",CLICK".
    static std::string linkLine(const PageElement& link);

    // The options of a SELECT entry's inner HTML, in order. Values lose the
    // quotes around them; "&amp;", "&lt;", "&gt;", "&quot;" and "&#39;" are
    // decoded; labels are trimmed.
    static std::vector<SelectOption> selectOptions(std::string_view innerHtml);
    // The selection window's line of an option: label "\t" value.
    static std::string optionLine(const SelectOption& option);
    // The value of a chosen line: the part after the first tab (the whole line without one).
    static std::string optionValue(std::string_view line);

    // --- Inspection aids.

    // The page point under the cursor: the browser lies right of the script
    // panel and below the caption bar.
    static ViewportPoint viewportPoint(ScreenPoint cursor, int windowLeft, int windowTop,
                                       int scriptPanelWidth);
    // "Element an der Mouse-Position": the message text, one value a line
    // (lines separated by "\n").
    static std::string elementInformation(const PageElement& element, ScreenPoint cursor);

    // One line of "Elemente.txt": tag ";" i ";" inner HTML ";" name ";"
    // (inner text when the inner HTML is not readable), or tag ";" i ";" id
    // when neither is. Inner HTML may hold line breaks.
    static std::string dumpLine(const PageElement& element);
    // Writes the dump lines of all elements (CR LF, Windows-1252, replacing
    // the file); line breaks inside an element's text become line ends of the
    // file. Throws quellmar::IoError naming the file.
    static void writeDump(const std::filesystem::path& file,
                          const std::vector<PageElement>& elements);
};

} // namespace klickrun
