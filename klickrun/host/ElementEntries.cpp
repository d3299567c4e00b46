/*
 * Builds the texts of the element panel's lists from PageElement values and turns a chosen entry
 * back into script lines. fill sorts elements by their upper-cased tag into four lists through the
 * entry functions. parse splits an entry at its first blank and the next two semicolons, and
 * chosenName, fieldLines and the text form of linkLine read entries through it. selectOptions
 * scans a SELECT's inner HTML for option tags with a small quote-aware tag scanner, and optionLine
 * and optionValue carry an option through a tab-separated line. The remaining functions build the
 * inspection texts and the element dump file.
 */
#include "klickrun/host/ElementEntries.h"

#include "common/TextFile.h"
#include "klickrun/script/ScriptText.h"

#include <algorithm>
#include <cctype>

namespace klickrun {

namespace {

// Space, tab, CR and LF only; other whitespace such as a form feed counts as text.
constexpr std::string_view kBlanks = " \t\r\n";

bool isBlank(std::string_view text) {
    // An empty text counts as blank.
    return text.find_first_not_of(kBlanks) == std::string_view::npos;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    // e.g. "  a b \n" gives "a b".
    return std::string(text.substr(first, last - first + 1));
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The text before the next `separator`, which is dropped with it; without
// one, the field is empty and `rest` stays as it is.
std::string takeField(std::string_view& rest, char separator) {
    const auto at = rest.find(separator);
    // parse relies on this: with no blank in "INPUT12", kind stays empty and the whole text is
    // left for the later fields.
    if (at == std::string_view::npos)
        return {};
    std::string field(rest.substr(0, at));
    // Drops the separator as well, so the next field starts right after it.
    rest.remove_prefix(at + 1);
    return field;
}

std::string decodeEntities(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string decoded;
    // i advances by one character or by a whole entity, so "&amp;lt;" decodes to "&lt;" and is not
    // decoded a second time.
    for (std::size_t i = 0; i < text.size();) {
        const auto entity =
            std::find_if(std::begin(kEntities), std::end(kEntities),
                         [&](const auto& e) { return text.substr(i).starts_with(e.first); });
        // Unknown entities such as "&nbsp;" are copied unchanged.
        if (entity == std::end(kEntities)) {
            decoded += text[i++];
            continue;
        }
        decoded += entity->second;
        i += entity->first.size();
    }
    return decoded;
}

// The end of the tag that starts at `from`: its ">" outside quoted attribute values.
std::size_t tagEnd(std::string_view html, std::size_t from) {
    // A ">" inside a quoted value such as title="a>b" does not end the tag; an unclosed quote runs
    // to the end and gives npos.
    char quote = 0;
    for (std::size_t i = from; i < html.size(); ++i) {
        const char c = html[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && kBlanks.find(text[at]) != std::string_view::npos)
        ++at;
    return at;
}

// The text of an attribute value at `at`: up to the matching quote when it
// starts with one, else up to the next blank.
std::string attributeText(std::string_view attributes, std::size_t at) {
    if (at < attributes.size() && (attributes[at] == '"' || attributes[at] == '\'')) {
        // Closed only by the same kind of quote it opened with; with no closing quote the value
        // takes the rest of the text.
        const auto close = attributes.find(attributes[at], at + 1);
        return std::string(attributes.substr(
            at + 1, close == std::string_view::npos ? std::string_view::npos : close - at - 1));
    }
    // An unquoted value ends at the next blank or at the end of the attributes.
    const auto end = attributes.find_first_of(kBlanks, at);
    return std::string(attributes.substr(at, end == std::string_view::npos ? end : end - at));
}

// The "value" attribute among a tag's attributes, written as value=…
std::optional<std::string> valueAttribute(std::string_view attributes) {
    // Case-insensitive, so VALUE= matches too; each hit is checked until one is a whole attribute
    // name.
    for (std::size_t at = ScriptText::findIgnoringCase(attributes, "value", 0); at != std::string_view::npos;
         at = ScriptText::findIgnoringCase(attributes, "value", at + 1)) {
        // Rejects hits inside another name, e.g. "data-value=x", whose "value" follows a '-'.
        const bool startsName =
            at == 0 || kBlanks.find(attributes[at - 1]) != std::string_view::npos;
        // 5 is the length of "value"; blanks around "=" are allowed, so value = "x" matches, while
        // "values=x" fails because 's' is not "=".
        const std::size_t equals = skipBlanks(attributes, at + 5);
        if (startsName && equals < attributes.size() && attributes[equals] == '=')
            return attributeText(attributes, skipBlanks(attributes, equals + 1));
    }
    return std::nullopt;
}

std::string indexLine(std::string_view number, std::string_view value) {
    return "INDEX:INDEX," + std::string(number) + "," + std::string(value);
}

std::string fieldValue(const ElementEntries::ParsedEntry& entry,
                       const std::optional<std::string>& chosenOption) {
    // For INPUT the value is the entry's rest field, which may itself hold ";".
    if (entry.kind == "INPUT")
        return entry.rest;
    if (entry.kind == "SELECT" && chosenOption)
        return *chosenOption;
    // Also reached by a SELECT when no option was chosen.
    return ElementEntries::kValuePlaceholder;
}

std::string linkLineFor(std::string_view address, std::string_view number) {
    std::string line = trimmed(address);
    // Only a text holding "/" counts as an address; otherwise the link is clicked by index, e.g.
    // "#top" with number 7 gives "INDEX:INDEX,7,CLICK".
    if (line.find('/') != std::string::npos)
        return line;
    return indexLine(number, "CLICK");
}

} // namespace

std::string ElementEntries::frameEntry(const PageElement& frame) {
    // Every tag other than IFRAME is labelled FRAME.
    const std::string kind = upperCase(frame.tag) == "IFRAME" ? "IFRAME " : "FRAME ";
    return kind + std::to_string(frame.index) + ";" + frame.name + ";  src: " + frame.src;
}

std::string ElementEntries::formEntry(const PageElement& form) {
    return "FORM " + std::to_string(form.index) + ";" + form.name + ";  action: " + form.action;
}

std::string ElementEntries::fieldEntry(const PageElement& field, bool passwordAsDots) {
    const bool select = upperCase(field.tag) == "SELECT";
    // A SELECT always shows its inner HTML, which holds its options; an INPUT shows its value, or
    // its inner HTML when the value is not readable.
    std::string shown = !select && field.valueReadable ? field.value : field.innerHtml;
    // A password field's value is shown as the page shows it: as dots.
    if (passwordAsDots && !select && field.valueReadable && upperCase(field.type) == "PASSWORD")
        shown = SecretMask(field.value).dots();
    return (select ? "SELECT " : "INPUT ") + std::to_string(field.index) + ";" + field.name + ";" +
           shown;
}

std::string ElementEntries::linkEntry(const PageElement& link) {
    return "LINK " + std::to_string(link.index) + ";" + link.href + link.name + ";";
}

ElementEntries::Lists ElementEntries::fill(const std::vector<PageElement>& elements) {
    Lists lists;
    for (const PageElement& element : elements) {
        const std::string tag = upperCase(element.tag);
        // Tags are compared upper-cased, so lower-case tags sort too; fields use fieldEntry's
        // default, showing passwords as dots.
        if (tag == "A")
            lists.links.push_back({linkEntry(element), element});
        else if (tag == "INPUT" || tag == "SELECT")
            lists.fields.push_back({fieldEntry(element), element});
        else if (tag == "FORM")
            lists.forms.push_back({formEntry(element), element});
        else if (tag == "IFRAME" || tag == "FRAME")
            lists.frames.push_back({frameEntry(element), element});
    }
    return lists;
}

ElementEntries::ParsedEntry ElementEntries::parse(std::string_view entry) {
    ParsedEntry parsed;
    parsed.kind = takeField(entry, ' ');
    parsed.number = takeField(entry, ';');
    parsed.name = takeField(entry, ';');
    parsed.rest = std::string(entry);
    return parsed;
}

std::string ElementEntries::chosenName(std::string_view entry, int position) {
    const std::string name = parse(entry).name;
    // A name of blanks alone counts as blank, so the list position is used.
    return isBlank(name) ? std::to_string(position) : name;
}

std::vector<std::string>
ElementEntries::fieldLines(std::string_view entry, std::string_view aktuellerFrame,
                           std::string_view aktuellesFormular,
                           const std::optional<std::string>& chosenOption,
                           const std::string& password) {
    const ParsedEntry parsed = parse(entry);
    std::string value = fieldValue(parsed, chosenOption);
    // A field that holds the password gets its placeholder; other values stay whole.
    if (!password.empty() && value == password)
        value = "[TEXT2]";
    std::vector<std::string> lines;
    // Any non-empty frame, even one of blanks, gets a FRAME line, while the form check below
    // treats a blank form as none.
    if (!aktuellerFrame.empty())
        lines.push_back("FRAME:" + std::string(aktuellerFrame));
    if (isBlank(aktuellesFormular)) {
        lines.push_back(indexLine(parsed.number, value));
        return lines;
    }
    // e.g. form "login" and entry "INPUT 4;;abc" give "FORM:login,4,abc".
    const std::string& field = isBlank(parsed.name) ? parsed.number : parsed.name;
    lines.push_back("FORM:" + std::string(aktuellesFormular) + "," + field + "," + value);
    return lines;
}

std::string ElementEntries::linkLine(std::string_view entry) {
    const ParsedEntry parsed = parse(entry);
    // A link entry's name field holds the href followed by the name attribute, which linkLineFor
    // receives trimmed but otherwise whole.
    return linkLineFor(parsed.name, parsed.number);
}

std::string ElementEntries::linkLine(const PageElement& link) {
    return linkLineFor(link.href, std::to_string(link.index));
}

std::vector<ElementEntries::SelectOption>
ElementEntries::selectOptions(std::string_view innerHtml) {
    std::vector<SelectOption> options;
    for (auto start = ScriptText::findIgnoringCase(innerHtml, "<option", 0); start != std::string_view::npos;) {
        // 7 is the length of "<option"; the scan for ">" starts after it, inside this option's
        // tag.
        const auto end = tagEnd(innerHtml, start + 7);
        // An unfinished tag ends the scan; options found before it are kept.
        if (end == std::string_view::npos)
            break;
        // The label runs up to the next "<".
        const auto next = innerHtml.find('<', end + 1);
        const std::string label = trimmed(decodeEntities(
            innerHtml.substr(end + 1, next == std::string_view::npos ? next : next - end - 1)));
        // An option without a value attribute has its label as its value, as the browser sends it.
        const auto value = valueAttribute(innerHtml.substr(start + 7, end - start - 7));
        options.push_back({label, value ? decodeEntities(*value) : label});
        // The search resumes at that "<"; without one no further option can start.
        start =
            next == std::string_view::npos ? next : ScriptText::findIgnoringCase(innerHtml, "<option", next);
    }
    return options;
}

std::string ElementEntries::optionLine(const SelectOption& option) {
    return option.label + "\t" + option.value;
}

std::string ElementEntries::optionValue(std::string_view line) {
    const auto tab = line.find('\t');
    // Everything after the first tab is kept, e.g. "a\tb\tc" gives "b\tc".
    return std::string(tab == std::string_view::npos ? line : line.substr(tab + 1));
}

ElementEntries::ViewportPoint ElementEntries::viewportPoint(ScreenPoint cursor, int windowLeft,
                                                            int windowTop, int scriptPanelWidth) {
    // e.g. cursor (500, 300), window at (100, 50) and a panel 200 wide give (200, 225).
    return {cursor.x - windowLeft - scriptPanelWidth, cursor.y - windowTop - kCaptionHeight};
}

std::string ElementEntries::elementInformation(const PageElement& element, ScreenPoint cursor) {
    const std::vector<std::string> lines = {"Position: x" + std::to_string(cursor.x) + "  y" +
                                                std::to_string(cursor.y),
                                            "Name: " + element.tag,
                                            "ID :  " + element.id,
                                            "innerHtml:" + element.innerHtml,
                                            "innerText:" + element.innerText,
                                            "Index:" + std::to_string(element.index),
                                            "outerText:" + element.outerText,
                                            "outerHtml:" + element.outerHtml};
    // Joined without a trailing line break.
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += "\n" + lines[i];
    return text;
}

std::string ElementEntries::dumpLine(const PageElement& element) {
    const std::string head = element.tag + ";" + std::to_string(element.index) + ";";
    // Inner HTML is preferred, then inner text; with neither readable only the id follows, with no
    // trailing ";".
    if (element.innerHtmlReadable)
        return head + element.innerHtml + ";" + element.name + ";";
    if (element.innerTextReadable)
        return head + element.innerText + ";" + element.name + ";";
    return head + element.id;
}

void ElementEntries::writeDump(const std::filesystem::path& file,
                               const std::vector<PageElement>& elements) {
    std::vector<std::string> lines;
    // Inner HTML that spans several lines becomes several lines of the file.
    for (const PageElement& element : elements)
        for (std::string& line : quellmar::TextFile::splitLines(dumpLine(element)))
            lines.push_back(std::move(line));
    quellmar::TextFile::writeLines(file, lines);
}

} // namespace klickrun
