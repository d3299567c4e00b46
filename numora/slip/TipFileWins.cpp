/*
 * Finds wins in tip files saved for newly added draws. newDraws picks the draws whose day was not
 * known before. find maps them by day and asks checkedFiles for recent files named after one of
 * those days. Each such file goes to checkFile, which rebuilds the slip and evaluates the main
 * draw. When the file plays the second draw and the payouts hold one, checkFile evaluates that
 * too, appending a Win for each ranked or repeated-number row.
 */
#include "numora/slip/TipFileWins.h"

#include "common/FormatError.h"
#include "common/IoError.h"
#include "numora/draws/AktuelleZiehung.h"
#include "numora/draws/DayCount.h"
#include "numora/slip/RepeatedNumber.h"
#include "numora/slip/SecondDrawWinnings.h"
#include "numora/slip/SlipWinnings.h"
#include "numora/slip/TippDatei.h"

#include <algorithm>
#include <map>

namespace numora {

namespace {

constexpr int kDaysPerWeek = 7;

std::vector<std::filesystem::path> tipFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A listing error ends the loop quietly, so a missing folder yields no files; the sort makes
    // the order independent of the directory.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<TZiehung> TipFileWins::newDraws(const std::vector<TZiehung>& before,
                                            const std::vector<TZiehung>& after) {
    std::vector<int> known;
    known.reserve(before.size());
    for (const TZiehung& draw : before)
        known.push_back(draw.day());
    // Sorted for binary_search; the added draws keep their order in after.
    std::sort(known.begin(), known.end());
    std::vector<TZiehung> added;
    for (const TZiehung& draw : after)
        if (!std::binary_search(known.begin(), known.end(), draw.day()))
            added.push_back(draw);
    return added;
}

std::string TipFileWins::repeatedRowText(const Win& win, const Wording& wording) {
    return Wording::arg(
        wording.translate("PrizeTexts", "Tipp vom %1, %2"),
        {DayCount::format(win.day),
         RepeatedNumber::message(win.row, win.repeatedNumber.value_or(0), wording)});
}

std::optional<int> TipFileWins::dayOfName(const std::string& fileName) {
    // find_first_not_of returning 8 means characters 0..7 are digits and the ninth is not; the
    // digits are then joined by dots in the order 6-7, 4-5, 0-3 for DayCount::parse.
    if (fileName.size() != 12 || fileName.substr(8) != ".qlt" ||
        fileName.find_first_not_of("0123456789") != 8)
        return std::nullopt;
    return DayCount::parse(fileName.substr(6, 2) + "." + fileName.substr(4, 2) + "." +
                           fileName.substr(0, 4));
}

std::vector<TipFileWins::Win> TipFileWins::find(const std::filesystem::path& programmordner,
                                                const std::vector<TZiehung>& newDraws,
                                                const PayoutTable& payouts, int today) {
    std::map<int, TZiehung> byDay;
    for (const TZiehung& draw : newDraws)
        byDay.emplace(draw.day(), draw);
    std::vector<Win> wins;
    for (const std::filesystem::path& file : checkedFiles(programmordner, newDraws, today))
        checkFile(file, byDay.at(*dayOfName(file.filename().string())), payouts, wins);
    return wins;
}

std::vector<std::filesystem::path>
TipFileWins::checkedFiles(const std::filesystem::path& programmordner,
                          const std::vector<TZiehung>& newDraws, int today) {
    std::vector<int> days;
    for (const TZiehung& draw : newDraws)
        days.push_back(draw.day());
    std::vector<std::filesystem::path> files;
    // The tips subfolder is searched before the program folder, and a file name present in both is
    // checked twice.
    for (const std::filesystem::path& folder : {programmordner / kTippsFolder, programmordner})
        for (const std::filesystem::path& file : tipFiles(folder)) {
            const std::optional<int> day = dayOfName(file.filename().string());
            // The window is inclusive, from today minus kWeeks weeks through today.
            if (day && *day >= today - kWeeks * kDaysPerWeek && *day <= today &&
                std::find(days.begin(), days.end(), *day) != days.end())
                files.push_back(file);
        }
    return files;
}

void TipFileWins::checkFile(const std::filesystem::path& file, const TZiehung& draw,
                            const PayoutTable& payouts, std::vector<Win>& wins) {
    TippDatei::Content content;
    try {
        content = TippDatei::readContent(file);
    } catch (const quellmar::IoError&) {
        return;
    } catch (const quellmar::FormatError&) {
        return;
    }
    TTippSchein slip;
    // setCell validates each text as the grid does, so an invalid entry becomes an empty cell and
    // its row gets no entry.
    for (int r = 0; r < TTippSchein::kRows; ++r)
        for (int c = 0; c < TTippSchein::kCells; ++c)
            slip.setCell(r, c,
                         content.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    // paid may be null; the main draw then yields ranks without amounts and the second draw is not
    // checked.
    const DrawPayouts* paid = payouts.find(draw.day());
    const SlipWinnings winnings = SlipWinnings::evaluate(slip, AktuelleZiehung::from(draw), paid);
    for (int r = 0; r < TTippSchein::kRows; ++r) {
        const auto& row = winnings.rows[static_cast<std::size_t>(r)];
        if (row && row->rank)
            wins.push_back({draw.day(), r + 1, *row->rank, row->cents, file, std::nullopt,
                            row->hits, row->chanceHit});
        else if (row && row->repeatedNumber)
            wins.push_back({draw.day(), r + 1, 0, std::nullopt, file, row->repeatedNumber});
    }
    if (!content.playsSecondDraw || !paid || !paid->second)
        return;
    const SecondDrawWinnings second = SecondDrawWinnings::evaluate(slip, *paid->second);
    for (int r = 0; r < TTippSchein::kRows; ++r)
        if (const auto& row = second.rows[static_cast<std::size_t>(r)]; row && row->rank)
            wins.push_back({draw.day(), r + 1, *row->rank, row->cents, file, std::nullopt,
                            row->hits, false, true});
}

} // namespace numora
