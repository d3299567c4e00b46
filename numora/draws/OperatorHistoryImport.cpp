/*
 * Parses the operator's ';'-separated history text. The header line is mapped to column positions
 * by name, then each non-blank line is read into a TZiehung under strict checks, and a bad draw
 * field throws FormatError with its line number. Where the header names a valid set of payout
 * columns, each line also yields DrawPayouts and, in the second draw's era, an optional
 * SecondDraw. Errors in those parts are collected as messages instead of thrown. `mergeAll`
 * combines stored and imported draws keyed by day inside `drawFile.change` and writes one
 * ascending list.
 */
#include "numora/draws/OperatorHistoryImport.h"

#include "common/FormatError.h"
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace numora {

namespace {

// n semicolons give n+1 fields, so "a;;b" gives "a", "" and "b", and an empty line gives one empty
// field. The views point into `line`, which must outlive them.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(';', start)) != std::string_view::npos; start = end + 1)
        fields.push_back(line.substr(start, end - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole field, once blanks and tabs are trimmed, must be the number: " 12 " gives 12, while "1
// 2" and "" give nothing.
std::optional<int> toInt(std::string_view text) {
    text = trimmed(text);
    int value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Column positions taken from the header line by name.
struct Columns {
    std::size_t date = 0;
    std::size_t balls[5] = {};
    std::size_t chance = 0;
    std::optional<std::size_t> joker;
    // The fields that parseLine reads by index; rank and second-draw columns are not counted and
    // are checked field by field instead.
    std::size_t needed = 0; // fields a line must have at least
    // Winners and payout of ranks 1..n; empty in a file without payouts.
    std::vector<std::pair<std::size_t, std::size_t>> ranks;
    // The second draw's five balls and its four ranks; empty in a file
    // written before the second draw existed.
    std::vector<std::size_t> secondBalls;
    std::vector<std::pair<std::size_t, std::size_t>> secondRanks;
};

// The columns are all or nothing: unless all five balls and all SecondDraw::kRanks rank pairs are
// found, both lists are cleared, so parseSecondDraw never sees a partial set.
void readSecondDrawColumns(const std::function<std::optional<std::size_t>(const std::string&)>& find,
                           Columns& columns) {
    for (int i = 1; i <= 5; ++i)
        if (const auto ball = find("boule_" + std::to_string(i) + "_second_tirage"))
            columns.secondBalls.push_back(*ball);
    for (int rank = 1; rank <= SecondDraw::kRanks; ++rank) {
        const auto winners =
            find("nombre_de_gagnant_au_rang_" + std::to_string(rank) + "_second_tirage");
        const auto payout = find("rapport_du_rang" + std::to_string(rank) + "_second_tirage");
        if (winners && payout)
            columns.secondRanks.emplace_back(*winners, *payout);
    }
    if (columns.secondBalls.size() != 5 ||
        columns.secondRanks.size() != static_cast<std::size_t>(SecondDraw::kRanks)) {
        columns.secondBalls.clear();
        columns.secondRanks.clear();
    }
}

Columns readHeader(std::string_view header, const std::filesystem::path& file) {
    const std::vector<std::string_view> names = splitFields(header);
    const auto find = [&](const std::string& name) -> std::optional<std::size_t> {
        const auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end())
            return std::nullopt;
        return static_cast<std::size_t>(it - names.begin());
    };
    const auto require = [&](const std::string& name) {
        if (auto index = find(name))
            return *index;
        throw quellmar::FormatError(file, 1, "the header has no column \"" + name + "\"");
    };
    Columns columns;
    columns.date = require("date_de_tirage");
    for (int i = 0; i < 5; ++i)
        columns.balls[i] = require("boule_" + std::to_string(i + 1));
    columns.chance = require("numero_chance");
    columns.joker = find("numero_jokerplus");
    // Ranks are taken consecutively from 1 until the first rank missing either column. A count
    // that isRankCount refuses drops all of them, and with them the payout and second-draw parsing
    // of every line.
    for (int rank = 1; rank <= PrizeRanks::kMostRanks; ++rank) {
        const auto winners = find("nombre_de_gagnant_au_rang" + std::to_string(rank));
        const auto payout = find("rapport_du_rang" + std::to_string(rank));
        if (!winners || !payout)
            break;
        columns.ranks.emplace_back(*winners, *payout);
    }
    if (!PrizeRanks::isRankCount(static_cast<int>(columns.ranks.size())))
        columns.ranks.clear();
    readSecondDrawColumns(find, columns);
    // With the date in column 0, balls in columns 4 to 8, chance in 9 and no Joker+ column,
    // `needed` is 10; a missing Joker+ column adds 0 to the maximum.
    columns.needed =
        std::max({columns.date, columns.balls[4], columns.chance, columns.joker.value_or(0)}) + 1;
    return columns;
}

// The seven digits of the Joker+ number written with blanks ("4 674 648");
// an empty field, or a note without any digit where the operator had no
// number ("Jokerplus indisponible"), gives zeros.
std::optional<std::array<std::uint8_t, 7>> jokerDigits(std::string_view field) {
    // Blanks are skipped, so "4 674 648" gives 4,6,7,4,6,4,8. A field with some digit but any
    // other character, or with other than seven digits, gives nothing.
    std::array<std::uint8_t, 7> digits{};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (std::none_of(field.begin(), field.end(), isDigit))
        return digits;
    std::size_t count = 0;
    for (char c : field) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9' || count == digits.size())
            return std::nullopt;
        digits[count++] = static_cast<std::uint8_t>(c - '0');
    }
    if (count != 0 && count != digits.size())
        return std::nullopt;
    return digits;
}

// An amount with a decimal comma and at most two places ("327742,5",
// "2,20", "4000000") in cents.
std::optional<std::int64_t> toCents(std::string_view text) {
    // Fifteen whole digits times 100 stay below the int64 limit. The places are padded to two:
    // "327742,5" gives 32774250, "2,20" gives 220 and "4000000" gives 400000000. No sign is
    // accepted, and "5," or ",5" give nothing.
    text = trimmed(text);
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view places =
        comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (whole.empty() || whole.size() > 15 || places.size() > 2 ||
        (comma != std::string_view::npos && places.empty()))
        return std::nullopt;
    std::int64_t cents = 0;
    for (char c : whole) {
        if (c < '0' || c > '9')
            return std::nullopt;
        cents = cents * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const char c = i < places.size() ? places[i] : '0';
        if (c < '0' || c > '9')
            return std::nullopt;
        cents = cents * 10 + (c - '0');
    }
    return cents;
}

// A count must be a non-negative int64, so "-1" and "" give nothing.
std::optional<std::int64_t> toCount(std::string_view text) {
    text = trimmed(text);
    std::int64_t value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// The payouts of one line; the field that is not an amount otherwise.
std::variant<DrawPayouts, std::string> parsePayouts(const std::vector<std::string_view>& fields,
                                                    const Columns& columns, int day) {
    // A short line or a bad amount returns a message rather than throwing, so the caller can keep
    // the draw and drop only its payouts.
    DrawPayouts payouts;
    payouts.day = day;
    payouts.rankCount = static_cast<int>(columns.ranks.size());
    for (std::size_t r = 0; r < columns.ranks.size(); ++r) {
        const auto [winnersColumn, payoutColumn] = columns.ranks[r];
        if (winnersColumn >= fields.size() || payoutColumn >= fields.size())
            return "the line has no payout of rank " + std::to_string(r + 1);
        const std::optional<std::int64_t> winners = toCount(fields[winnersColumn]);
        const std::optional<std::int64_t> cents = toCents(fields[payoutColumn]);
        if (!winners || !cents)
            return "the winners \"" + std::string(fields[winnersColumn]) + "\" or payout \"" +
                   std::string(fields[payoutColumn]) + "\" of rank " + std::to_string(r + 1) +
                   " is not an amount";
        payouts.ranks[r] = {*winners, *cents};
    }
    return payouts;
}

// A column beyond the line's end counts as blank, and an empty column list counts as all blank.
bool allBlank(const std::vector<std::string_view>& fields, const std::vector<std::size_t>& at) {
    return std::all_of(at.begin(), at.end(), [&](std::size_t column) {
        return column >= fields.size() || trimmed(fields[column]).empty();
    });
}

// The second draw of one line: nothing when its balls are all empty, the
// field that is wrong otherwise.
std::variant<std::optional<SecondDraw>, std::string>
parseSecondDraw(const std::vector<std::string_view>& fields, const Columns& columns) {
    // A second draw is absent only when every ball field is blank; some blank and some filled
    // fields give an error for the first blank ball.
    if (allBlank(fields, columns.secondBalls))
        return std::optional<SecondDraw>{};
    SecondDraw second;
    for (std::size_t i = 0; i < columns.secondBalls.size(); ++i) {
        const std::size_t column = columns.secondBalls[i];
        const std::optional<int> number =
            column < fields.size() ? toInt(fields[column]) : std::nullopt;
        if (!number || *number < 1 || *number > 49)
            return "ball " + std::to_string(i + 1) + " of the second draw \"" +
                   std::string(column < fields.size() ? fields[column] : "") +
                   "\" is not a number from 1 to 49";
        second.numbers[i] = static_cast<std::uint8_t>(*number);
    }
    // Sorting first makes duplicates adjacent, so 7,3,7,20,1 becomes 1,3,7,7,20 and is found.
    std::sort(second.numbers.begin(), second.numbers.end());
    if (std::adjacent_find(second.numbers.begin(), second.numbers.end()) != second.numbers.end())
        return std::string("the five balls of the second draw are not distinct");
    for (std::size_t r = 0; r < columns.secondRanks.size(); ++r) {
        const auto [winnersColumn, payoutColumn] = columns.secondRanks[r];
        // Fields beyond the line's end read as empty and then fail toCount, so a line that has
        // balls but is cut short yields an error message.
        const std::string_view winnersField =
            winnersColumn < fields.size() ? fields[winnersColumn] : std::string_view{};
        const std::string_view payoutField =
            payoutColumn < fields.size() ? fields[payoutColumn] : std::string_view{};
        const std::optional<std::int64_t> winners = toCount(winnersField);
        const std::optional<std::int64_t> cents = toCents(payoutField);
        if (!winners || !cents)
            return "the winners \"" + std::string(winnersField) + "\" or payout \"" +
                   std::string(payoutField) + "\" of rank " + std::to_string(r + 1) +
                   " of the second draw is not an amount";
        second.ranks[r] = {*winners, *cents};
    }
    return std::optional<SecondDraw>(second);
}

TZiehung parseLine(const std::vector<std::string_view>& fields, const Columns& columns,
                   const std::filesystem::path& file,
                   std::size_t lineNumber) {
    const auto fail = [&](const std::string& reason) {
        return quellmar::FormatError(file, lineNumber, reason);
    };
    // Once this check passes, every column below `needed` can be indexed without bounds checks.
    if (fields.size() < columns.needed)
        throw fail("expected at least " + std::to_string(columns.needed) + " fields, found " +
                   std::to_string(fields.size()));
    TZiehung draw;
    const std::optional<int> day = DayCount::parseSlashed(trimmed(fields[columns.date]));
    if (!day)
        throw fail("\"" + std::string(fields[columns.date]) + "\" is not a date DD/MM/YYYY");
    draw.Datum = *day;
    for (int i = 0; i < 5; ++i) {
        const std::optional<int> number = toInt(fields[columns.balls[i]]);
        if (!number || *number < 1 || *number > 49)
            throw fail("ball " + std::to_string(i + 1) + " \"" +
                       std::string(fields[columns.balls[i]]) + "\" is not a number from 1 to 49");
        draw.Zahlen[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(*number);
    }
    // Sorting before adjacent_find finds a repeated ball wherever it stands in the line.
    draw.sortNumbers();
    if (std::adjacent_find(draw.Zahlen.begin(), draw.Zahlen.end()) != draw.Zahlen.end())
        throw fail("the five balls are not distinct");
    const std::optional<int> chance = toInt(fields[columns.chance]);
    if (!chance || *chance < 1 || *chance > 10)
        throw fail("the chance number \"" + std::string(fields[columns.chance]) +
                   "\" is not a number from 1 to 10");
    draw.Chance = static_cast<std::uint8_t>(*chance);
    // Without a Joker+ column, Ziffern keeps the default of a new TZiehung.
    if (columns.joker) {
        const auto digits = jokerDigits(fields[*columns.joker]);
        if (!digits)
            throw fail("the Joker+ number \"" + std::string(fields[*columns.joker]) +
                       "\" does not have seven digits");
        draw.Ziffern = *digits;
    }
    return draw;
}

} // namespace

std::vector<TZiehung> OperatorHistoryImport::parseFile(const std::filesystem::path& file) {
    return parse(quellmar::TextFile::read(file), file);
}

std::vector<TZiehung> OperatorHistoryImport::parse(std::string_view text,
                                                   const std::filesystem::path& file) {
    return parseHistory(text, file).draws;
}

OperatorHistoryImport::History
OperatorHistoryImport::parseHistoryFile(const std::filesystem::path& file) {
    return parseHistory(quellmar::TextFile::read(file), file);
}

OperatorHistoryImport::History
OperatorHistoryImport::parseHistory(std::string_view text, const std::filesystem::path& file) {
    const std::vector<std::string> lines = quellmar::TextFile::splitLines(text);
    if (lines.empty())
        throw quellmar::FormatError(file, 1, "the file is empty");
    const Columns columns = readHeader(lines.front(), file);
    History history;
    history.draws.reserve(lines.size());
    if (!columns.ranks.empty())
        history.payouts.reserve(lines.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (trimmed(lines[i]).empty())
            continue;
        const std::vector<std::string_view> fields = splitFields(lines[i]);
        // A malformed draw throws and ends the whole parse; nothing of the file is returned.
        history.draws.push_back(parseLine(fields, columns, file, i + 1));
        if (columns.ranks.empty())
            continue;
        const int day = history.draws.back().day();
        auto payouts = parsePayouts(fields, columns, day);
        auto* parsed = std::get_if<DrawPayouts>(&payouts);
        // The draw stays in `draws`, but its payouts are left out and the message names the line.
        if (!parsed) {
            history.payoutProblems.push_back(
                quellmar::FormatError(file, i + 1, std::get<std::string>(payouts)).what());
            continue;
        }
        // The second draw is read only for days from SecondDraw::firstDay, and only when the
        // header holds its full column set. An error in it records a problem, but the payouts are
        // still kept with `second` as set by DrawPayouts.
        if (!columns.secondBalls.empty() && day >= SecondDraw::firstDay()) {
            auto second = parseSecondDraw(fields, columns);
            if (auto* drawn = std::get_if<std::optional<SecondDraw>>(&second)) {
                parsed->second = *drawn;
                if (!*drawn)
                    history.withoutSecondDraw.push_back(day);
            } else {
                history.payoutProblems.push_back(
                    quellmar::FormatError(file, i + 1, std::get<std::string>(second)).what());
            }
        }
        history.payouts.push_back(*parsed);
    }
    return history;
}

OperatorHistoryImport::MergeResult
OperatorHistoryImport::merge(const DrawFile& drawFile, const std::vector<TZiehung>& draws) {
    // `results` has one entry per source, so front() exists.
    return mergeAll(drawFile, {draws}).front();
}

std::vector<OperatorHistoryImport::MergeResult>
OperatorHistoryImport::mergeAll(const DrawFile& drawFile,
                                const std::vector<std::vector<TZiehung>>& sources) {
    std::vector<MergeResult> results(sources.size());
    // With no imported draw at all, the zero counts are returned and the file is not touched.
    if (std::all_of(sources.begin(), sources.end(),
                    [](const std::vector<TZiehung>& draws) { return draws.empty(); }))
        return results;
    // Under the draw file's lock, on the records as they are now, so that a
    // second import or an update running at the same time keeps its draws.
    drawFile.change(
        [&](const std::vector<TZiehung>& stored) {
            // Stored records that fail isValid are dropped. Among stored records of the same day,
            // emplace keeps the first.
            std::map<int, TZiehung> byDay;
            for (const TZiehung& draw : stored)
                if (draw.isValid())
                    byDay.emplace(draw.day(), draw);
            // The counts are zeroed inside the function so that they describe only the stored
            // records this call of it saw.
            std::fill(results.begin(), results.end(), MergeResult{});
            for (std::size_t s = 0; s < sources.size(); ++s)
                for (const TZiehung& draw : sources[s]) {
                    // Stored {d1} with source {d1, d2} counts 1 replaced and 1 added. A day
                    // repeated in a later source, or within one source, counts as replaced, and
                    // the last one read wins.
                    const bool added = byDay.insert_or_assign(draw.day(), draw).second;
                    ++(added ? results[s].added : results[s].replaced);
                }
            // The map iterates by ascending day, which gives the file its ascending order with one
            // record per day.
            std::vector<TZiehung> all;
            all.reserve(byDay.size());
            for (const auto& entry : byDay)
                all.push_back(entry.second);
            return all;
        },
        DrawFile::kEntryTemporary);
    return results;
}

} // namespace numora
