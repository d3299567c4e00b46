/*
 * Dispatches numora-cli's commands. run takes --folder, picks the command by its first argument
 * and maps failures to exit codes: 2 for a bad argument or usage, 1 for other errors. The reading
 * commands check the draw file with drawFileReadable first. They end by naming damaged records and
 * payout problems, either of which turns the exit code to 1. update chooses archives or a server
 * and snapshots the stored draws before fetching. Afterwards printTipFileWins compares that
 * snapshot with the file to report what the tip files won and, with --notify, to tell the desktop.
 */
#include "numora/app/NumoraCli.h"

#include "common/CommandLineOptions.h"
#include "common/IoError.h"
#include "numora/slip/SlipCheck.h"
#include "numora/app/AnalysisCommands.h"
#include "numora/app/TipsCommand.h"
#include "numora/app/CliUpdateWindow.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawDisplay.h"
#include "numora/draws/DrawFile.h"
#include "numora/draws/DrawServerAddress.h"
#include "numora/draws/ArchiveUpdate.h"
#include "numora/draws/ArchiveUpdateMessage.h"
#include "numora/draws/DrawUpdate.h"
#include "numora/draws/DrawImport.h"
#include "numora/draws/EuroText.h"
#include "numora/draws/PayoutStore.h"
#include "numora/slip/SecondDrawWinnings.h"
#include "numora/slip/SlipWinnings.h"
#include "numora/slip/TipFileWins.h"
#include "numora/slip/TTippSchein.h"
#include "numora/texts/MessageTable.h"
#include "numora/shell/NumoraSession.h"
#include "numora/statistics/StatisticRunner.h"
#include "platform/registry/FileRegistryStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace numora {

namespace {

// Printed as it stands, without the numora-cli prefix, followed by the path.
constexpr const char* kNoDrawFile = "Lesen Sie zuerst die Daten der Ziehungen ein";

// A bad date throws invalid_argument, which run reports with exit code 2.
int parseDateOrThrow(const std::string& text) {
    const std::optional<int> day = DayCount::parse(text);
    if (!day)
        throw std::invalid_argument("\"" + text + "\" is not a date DD.MM.YYYY");
    return *day;
}

// The date, the five numbers and the chance number, separated by spaces. to_string prints the
// uint8_t values as numbers, not as characters.
std::string drawText(const TZiehung& draw) {
    std::string line = DayCount::format(draw.day());
    for (std::uint8_t number : draw.Zahlen)
        line += " " + std::to_string(number);
    return line + " " + std::to_string(draw.Chance);
}

// Each byte becomes two lowercase hex digits, with a space between bytes: the bytes 0x3a and 0x05
// give "3a 05".
std::string hexBytes(const TZiehung::Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        if (!text.empty())
            text += ' ';
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

// One row of `check`: five numbers 1..49 and a chance number 1..10, each a
// plain decimal integer.
std::array<std::string, 6> rowCells(const std::string& row) {
    // The row is split on whitespace, so extra spaces between numbers are allowed.
    std::istringstream values(row);
    std::vector<std::string> cells;
    for (std::string value; values >> value;)
        cells.push_back(value);
    // Exactly six cells are required, so both five values and seven values are refused.
    if (cells.size() != 6)
        throw std::invalid_argument("row \"" + row + "\" needs five numbers and a chance number");
    std::array<std::string, 6> result;
    for (std::size_t c = 0; c < 6; ++c) {
        // The last cell is the chance number, from 1 to 10. The first five cells run from 1 to 49.
        const int highest = c == 5 ? 10 : 49;
        int value = 0;
        const std::string& cell = cells[c];
        // from_chars accepts no '+' sign, and the end check refuses trailing text. So "7x" and
        // "+7" fail, while "07" passes.
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        if (error != std::errc() || end != cell.data() + cell.size() || value < 1 ||
            value > highest)
            throw std::invalid_argument(
                "row \"" + row + "\": \"" + cell + "\" is not a " +
                (c == 5 ? "chance number from 1 to 10" : "number from 1 to 49"));
        // The cell's own text is kept, so "07" goes into the slip as "07".
        result[c] = cell;
    }
    return result;
}

// A bar value or axis bound: "285", "-100", "0.5"; never an exponent.
std::string chartNumber(double value) {
    char text[64];
    // Fixed notation in its shortest round-trip form: 285.0 gives "285" and 0.5 gives "0.5", with
    // no exponent.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

std::string statisticNames() {
    std::string names;
    // The names are joined with commas in the order of StatisticRunner::kNames, for usage and for
    // the stats errors.
    for (std::string_view name : StatisticRunner::kNames)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// One tab-separated line per bar, X then Y. Then an axis line, with "auto" first when the left
// axis is automatic, followed by its bounds. Then the bottom axis title.
void printChart(std::ostream& out, const ChartModel& chart) {
    for (const ChartModel::Bar& bar : chart.bars())
        out << chartNumber(bar.X) << "\t" << chartNumber(bar.Y) << "\n";
    out << "axis\t" << (chart.leftAxisAutomatic() ? "auto\t" : "")
        << chartNumber(chart.leftAxisMinimum()) << "\t" << chartNumber(chart.leftAxisMaximum())
        << "\n";
    out << "title\t" << chart.bottomAxisTitle() << "\n";
}

// The three fields of a row's second-draw result: numbers right, rank, payout.
std::string secondDrawFields(const std::optional<SecondDrawWinnings::RowWin>& win) {
    // A row without a second-draw result prints three dashes, keeping the same columns as rows
    // that have one.
    if (!win)
        return "-\t-\t-";
    // Hits always show, while rank and payout each fall back to a dash. A row with three hits and
    // no rank prints 3 followed by two dashes.
    return std::to_string(win->hits) + "\t" +
           (win->rank ? "rang " + std::to_string(*win->rank) : "-") + "\t" +
           (win->cents ? EuroText::format(*win->cents) : "-");
}

} // namespace

// An empty server name falls back to DrawServerAddress::kDefault.
NumoraCli::NumoraCli(std::ostream& out, std::ostream& err, std::filesystem::path defaultFolder,
                     quellmar::HttpClient* http, std::string defaultServer)
    : out_(out), err_(err), folder_(std::move(defaultFolder)), http_(http),
      defaultServer_(defaultServer.empty() ? DrawServerAddress::kDefault
                                           : std::move(defaultServer)) {}

int NumoraCli::run(std::vector<std::string> args) {
    try {
        // --folder is taken from anywhere in the arguments before the command is read, so it may
        // also follow the command.
        if (std::optional<std::string> folder =
                quellmar::CommandLineOptions::take(args, "--folder"))
            folder_ = *folder;
        if (args.empty())
            return usage();
        const std::string command = args.front();
        args.erase(args.begin());
        if (command == "import")
            return import(args);
        if (command == "draws")
            return draws(args);
        if (command == "check")
            return check(args);
        if (command == "stats")
            return stats(args);
        if (command == "update")
            return update(args);
        if (command == "schedule")
            return schedule(args);
        // The settings store is opened only for the commands below, which read the window's
        // settings. The commands above run without it.
        quellmar::FileRegistryStore settings;
        if (command == "backtest")
            return AnalysisCommands(out_, err_, folder_, &settings).backtest(args);
        if (command == "drawtest")
            return AnalysisCommands(out_, err_, folder_, &settings).drawtest(args);
        if (command == "tips")
            return TipsCommand(out_, folder_, &settings).run(args);
        err_ << "numora-cli: unknown command \"" << command << "\"\n";
        return usage();
    } catch (const std::invalid_argument& error) {
        err_ << "numora-cli: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        err_ << "numora-cli: " << error.what() << "\n";
        return 1;
    }
}

int NumoraCli::import(const std::vector<std::string>& files) {
    if (files.empty())
        throw std::invalid_argument("import needs at least one file");
    // All files go to DrawImport together, and the summary reports on each file as its own source.
    const DrawImport::Summary summary = DrawImport::run(
        DrawFile(folder_), std::vector<std::filesystem::path>(files.begin(), files.end()));
    for (const DrawImport::Source& source : summary.sources) {
        if (source.refused())
            err_ << "numora-cli: " << source.refusal << " (nothing of this file was imported)\n";
        else
            out_ << source.name << ": " << source.added << " added, " << source.alreadyStored
                 << " replaced\n";
    }
    // The draws were stored; the payouts left out are named after them.
    for (const std::string& problem : summary.payoutProblems())
        err_ << "numora-cli: " << problem << "\n";
    // A draw stored without its second draw gets a warning but does not change the exit code.
    for (const DrawImport::Source& source : summary.sources)
        for (int day : source.withoutSecondDraw)
            err_ << "numora-cli: " << source.name << ": the draw of " << DayCount::format(day)
                 << " has no second draw (stored without one)\n";
    // The exit code is 1 when any file was refused or any payout was left out.
    return summary.refused().empty() && summary.payoutProblems().empty() ? 0 : 1;
}

int NumoraCli::draws(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    const std::optional<std::string> from = quellmar::CommandLineOptions::take(args, "--from");
    const std::optional<std::string> to = quellmar::CommandLineOptions::take(args, "--to");
    if (!args.empty())
        throw std::invalid_argument("unexpected argument \"" + args.front() + "\"");
    // Without --from or --to the bounds are the int extremes, so every stored draw passes the
    // filter.
    const int first = from ? parseDateOrThrow(*from) : std::numeric_limits<int>::min();
    const int last = to ? parseDateOrThrow(*to) : std::numeric_limits<int>::max();
    const DrawFile drawFile(folder_);
    // The check comes before the read, so a missing file is reported rather than created.
    if (!drawFileReadable(drawFile))
        return 1;
    const PayoutTable payouts = PayoutStore(folder_).load();
    drawFile.forEach([&](const TZiehung& draw) {
        if (draw.day() < first || draw.day() > last)
            return;
        out_ << drawText(draw);
        // A draw with a stored second draw gets those numbers after a tab.
        if (const DrawPayouts* paid = payouts.find(draw.day()); paid && paid->second)
            out_ << "\t" << paid->second->numbersText();
        out_ << "\n";
    });
    const int drawDamage = reportDamage(drawFile);
    // Payout problems give 1. Otherwise the damaged draw records decide the exit code.
    return reportPayoutProblems(payouts) != 0 ? 1 : drawDamage;
}

int NumoraCli::check(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    // --second is taken first, so it may stand anywhere. What remains is the date followed by the
    // rows.
    const bool second = quellmar::CommandLineOptions::takeSwitch(args, "--second");
    if (args.size() < 2)
        throw std::invalid_argument("check needs a date and at least one row \"z1 z2 z3 z4 z5 c\"");
    // One argument is the date and the rest are rows, of which a slip holds at most
    // TTippSchein::kRows.
    if (args.size() - 1 > static_cast<std::size_t>(TTippSchein::kRows))
        throw std::invalid_argument("a slip has at most 12 rows");
    const int day = parseDateOrThrow(args[0]);
    TTippSchein slip;
    for (std::size_t r = 1; r < args.size(); ++r) {
        const std::array<std::string, 6> cells = rowCells(args[r]);
        // Argument r fills slip row r-1, cell by cell, in the order the row was typed.
        for (int c = 0; c < 6; ++c)
            slip.setCell(static_cast<int>(r) - 1, c, cells[static_cast<std::size_t>(c)]);
    }
    const DrawFile drawFile(folder_);
    // A command that only reads creates nothing, not even an empty draw file.
    if (!drawFileReadable(drawFile))
        return 1;
    const MessageTable messages;
    DrawDisplay display(drawFile, messages);
    // ziehungWaehlen may settle on another day's draw or on none. hasCurrent tells which, and
    // every use below checks it.
    display.ziehungWaehlen(day);
    // Another day's draw stands in for a day without one; the user is told which.
    if (display.hasCurrent() && display.aktuelleZiehung().day() != day)
        err_ << "numora-cli: no draw on " << DayCount::format(day) << ", checked against the draw of "
             << DayCount::format(display.aktuelleZiehung().day()) << "\n";
    SlipCheck slipCheck;
    // best is printed as the last line of the output.
    const int best = slipCheck.Komplettcheck(slip, display.aktuelleZiehung(), display.hasCurrent());
    const PayoutTable payouts = PayoutStore(folder_).load();
    // Without a current draw the winnings are empty, so every row shows dashes.
    const SlipWinnings winnings =
        display.hasCurrent()
            ? SlipWinnings::evaluate(slip, display.aktuelleZiehung(),
                                     payouts.find(display.aktuelleZiehung().day()))
            : SlipWinnings{};
    const DrawPayouts* drawPayouts =
        display.hasCurrent() ? payouts.find(display.aktuelleZiehung().day()) : nullptr;
    const SecondDraw* secondDraw = drawPayouts && drawPayouts->second ? &*drawPayouts->second
                                                                      : nullptr;
    // --second with no second draw stored is only a warning. The second-draw fields then show
    // dashes.
    if (second && !secondDraw)
        err_ << "numora-cli: the draw of "
             << DayCount::format(display.hasCurrent() ? display.aktuelleZiehung().day() : day)
             << " has no second draw\n";
    const SecondDrawWinnings secondWinnings =
        secondDraw ? SecondDrawWinnings::evaluate(slip, *secondDraw) : SecondDrawWinnings{};
    for (std::size_t r = 1; r < args.size(); ++r) {
        const auto& win = winnings.rows[r - 1];
        // Each row prints its hits label, rank and payout, tab-separated, with dashes where a
        // value is unknown. With --second, three more fields follow.
        out_ << slip.row(static_cast<int>(r) - 1).hitsLabel << "\t"
             << (win && win->rank ? "rang " + std::to_string(*win->rank) : "-") << "\t"
             << (win && win->cents ? EuroText::format(*win->cents) : "-");
        if (second)
            out_ << "\t" << secondDrawFields(secondDraw ? secondWinnings.rows[r - 1] : std::nullopt);
        out_ << "\n";
    }
    out_ << best << "\n";
    // Refusals from the winnings are named and force exit code 1.
    const std::vector<std::string> refusals = winnings.refusals();
    for (const std::string& refusal : refusals)
        err_ << "numora-cli: " << refusal << "\n";
    const int drawDamage = reportDamage(drawFile);
    if (reportPayoutProblems(payouts) != 0 || !refusals.empty())
        return 1;
    return drawDamage;
}

// Every problem is named, and the return value is 1 when there was any.
int NumoraCli::reportPayoutProblems(const PayoutTable& payouts) {
    for (const std::string& problem : payouts.problems())
        err_ << "numora-cli: " << problem << "\n";
    return payouts.problems().empty() ? 0 : 1;
}

int NumoraCli::stats(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    const std::optional<std::string> from = quellmar::CommandLineOptions::take(args, "--from");
    const std::optional<std::string> to = quellmar::CommandLineOptions::take(args, "--to");
    const bool second = quellmar::CommandLineOptions::takeSwitch(args, "--second");
    // Exactly one name must remain once the dates and --second have been taken.
    if (args.size() != 1)
        throw std::invalid_argument("stats needs one statistic: " + statisticNames());
    const std::optional<StatisticRunner::Kind> kind = StatisticRunner::fromName(args.front());
    if (!kind)
        throw std::invalid_argument("unknown statistic \"" + args.front() + "\" (one of " +
                                    statisticNames() + ")");
    // Statistics that count the chance number have no second-draw form, so this combination is
    // refused before any file is read.
    if (second && StatisticRunner::countsChance(*kind))
        throw std::invalid_argument("the second draw has no chance number: \"" + args.front() +
                                    "\" has no --second");
    NumoraSession session(folder_);
    if (!drawFileReadable(session.drawFile))
        return 1;
    // Without dates the window is the one the program starts with: from the
    // earliest selectable date up to today.
    session.Startdatum = from ? parseDateOrThrow(*from) : DayCount::kEarliestSelectable;
    session.display.setPickerDay(to ? parseDateOrThrow(*to) : DayCount::today());
    StatisticsParts parts = session.statisticsParts();
    // The payouts are read only with --second. Otherwise a default-constructed table goes to
    // reportPayoutProblems.
    const PayoutTable payouts = second ? PayoutStore(folder_).load() : PayoutTable();
    if (second)
        parts.secondDraws = &payouts;
    StatisticRunner::run(*kind, parts);
    printChart(out_, session.chart);
    const int drawDamage = reportDamage(session.drawFile);
    return reportPayoutProblems(payouts) != 0 ? 1 : drawDamage;
}

// Stores the default source choice and the archive addresses. --source, --archive and --server on
// the command line override them.
void NumoraCli::setUpdateSource(bool archives, DrawArchiveAddresses::Addresses addresses) {
    archivesByDefault_ = archives;
    archives_ = std::move(addresses);
}

int NumoraCli::update(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    // --notify is removed by hand. Only its first occurrence is erased, so a repeated --notify is
    // reported as unexpected.
    const auto notifyFlag = std::find(args.begin(), args.end(), "--notify");
    const bool notify = notifyFlag != args.end();
    if (notify)
        args.erase(notifyFlag);
    const std::optional<std::string> source = quellmar::CommandLineOptions::take(args, "--source");
    const std::optional<std::string> server = quellmar::CommandLineOptions::take(args, "--server");
    const std::vector<std::string> archives =
        quellmar::CommandLineOptions::takeAll(args, "--archive");
    const std::optional<std::string> to = quellmar::CommandLineOptions::take(args, "--to");
    if (!args.empty())
        throw std::invalid_argument("unexpected argument \"" + args.front() + "\"");
    if (source && *source != "archive" && *source != "server")
        throw std::invalid_argument("--source is \"archive\" or \"server\", not \"" + *source +
                                    "\"");
    // Addresses of both kinds without --source are refused. Otherwise the source is chosen as
    // follows. --source decides when given. Otherwise any --archive picks the archives, --server
    // picks the server, and the stored choice decides when neither is given. For example, with no
    // options and archivesByDefault_ false, the server is used.
    if (!source && server && !archives.empty())
        throw std::invalid_argument("--server and --archive name two sources; choose one with "
                                    "--source");
    // An address given names its source; otherwise the stored choice counts.
    const bool fromArchives =
        source ? *source == "archive" : (!archives.empty() || (!server && archivesByDefault_));
    if (archives.size() > DrawArchiveAddresses::kEras)
        throw std::invalid_argument("at most " + std::to_string(DrawArchiveAddresses::kEras) +
                                    " archives, one per era, newest first");
    // The given archives replace the stored ones from the front, newest era first, and later eras
    // keep their stored addresses. Each given address is checked before anything is fetched.
    DrawArchiveAddresses::Addresses addresses = archives_;
    for (std::size_t era = 0; era < archives.size(); ++era) {
        if (const auto problem = DrawArchiveAddresses::problem(archives[era]))
            throw std::invalid_argument("the archive address \"" + archives[era] +
                                        "\" is unusable: " + *problem);
        addresses[era] = archives[era];
    }
    const std::string serverAddress = server.value_or(defaultServer_);
    // The server address is checked only when the server is the source.
    if (!fromArchives)
        if (const std::optional<std::string> problem = DrawServerAddress::problem(serverAddress))
            throw std::invalid_argument("the server address \"" + serverAddress +
                                        "\" is unusable: " + *problem);
    // This check comes after the arguments, so argument errors are still reported first with exit
    // code 2.
    if (!http_)
        throw std::runtime_error("this build has no HTTP client for the update");
    // --to replaces today as the last day asked for.
    const int today = to ? parseDateOrThrow(*to) : DayCount::today();
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder_, ignored)) {
        err_ << "numora-cli: the program folder " << folder_.string() << " does not exist\n";
        return 1;
    }
    // The notice sender exists only with --notify. Otherwise both update paths receive null.
    std::optional<UpdateNoticeSender> notices;
    if (notify)
        notices.emplace(noticeParts_, err_, folder_);
    UpdateNoticeSender* sender = notices ? &*notices : nullptr;
    try {
        return fromArchives ? updateFromArchives(addresses, today, sender)
                            : updateFromServer(serverAddress, today, sender);
    } catch (const std::exception& error) {
        // A draw file that cannot be written breaks the update as surely as
        // an unreachable server; an unattended run must say so too.
        if (sender)
            sender->afterUpdate(
                {}, {}, 0,
                {{fromArchives ? addresses.front() : serverAddress, error.what(), std::nullopt}},
                today);
        // Rethrown so that run still prints the error and exits with 1.
        throw;
    }
}

// Runs DrawUpdate against the server with a CliUpdateWindow, which prints one line per request. An
// unreachable server becomes a failure for the notice and gives exit code 1.
int NumoraCli::updateFromServer(const std::string& server, int today, UpdateNoticeSender* notices) {
    const DrawFile drawFile(folder_);
    // These are the draws before the update, which printTipFileWins compares with the file
    // afterwards to find the new ones.
    const std::vector<TZiehung> before =
        drawFile.exists() ? drawFile.readAll() : std::vector<TZiehung>{};
    const MessageTable messages;
    DrawDisplay display(drawFile, messages);
    CliUpdateWindow window(out_);
    DrawUpdate drawUpdate(drawFile, display, messages, *http_, window);
    drawUpdate.run(server, today);
    std::vector<UpdateNotice::Failure> failures;
    if (const auto& unreachable = drawUpdate.unreachable())
        failures.push_back({unreachable->address, unreachable->reason, std::nullopt});
    // Called even when the server was unreachable, so draws stored before the failure still report
    // their wins and the notice learns of the failure.
    printTipFileWins(before, today, notices, failures);
    if (const auto& unreachable = drawUpdate.unreachable()) {
        err_ << "numora-cli: cannot reach the draw server " << unreachable->address << ": "
             << unreachable->reason << "\n";
        return 1;
    }
    return 0;
}

// One line per archive asked: its address, the HTTP status, the draws and the
// payouts stored; then one line per stored draw the archive shows otherwise.
int NumoraCli::updateFromArchives(const DrawArchiveAddresses::Addresses& addresses, int today,
                                  UpdateNoticeSender* notices) {
    const DrawFile drawFile(folder_);
    // This snapshot is taken before ArchiveUpdate writes anything, so that new draws can be told
    // apart afterwards.
    const std::vector<TZiehung> before =
        drawFile.exists() ? drawFile.readAll() : std::vector<TZiehung>{};
    ArchiveUpdate update(drawFile, *http_, addresses);
    const ArchiveUpdate::Summary summary = update.run(today);
    // One line per archive, then one line per conflict, showing the stored numbers next to the
    // archive's.
    for (const ArchiveUpdate::Archive& archive : summary.archives)
        out_ << archive.address << "\t" << archive.statusCode << " " << archive.statusText << "\t"
             << archive.drawsStored << "\t" << archive.payoutsStored << "\n";
    for (const ArchiveUpdate::Conflict& conflict : summary.conflicts)
        out_ << DayCount::format(conflict.stored.day()) << "\tstored "
             << ArchiveUpdateMessage::numbers(conflict.stored) << "\tarchive "
             << ArchiveUpdateMessage::numbers(conflict.archived) << "\n";
    // A failure text may span several lines. It is joined into one line, so the error stream keeps
    // one line per notice.
    const auto oneLine = [](std::string text) {
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    };
    for (const ArchiveUpdate::Archive& archive : summary.archives)
        if (!archive.read())
            err_ << "numora-cli: " << oneLine(ArchiveUpdateMessage::failure(archive)) << "\n";
    // A stale result is named here and is also added to the failures below.
    if (summary.stale)
        err_ << "numora-cli: " << ArchiveUpdateMessage::stale(*summary.stale) << "\n";
    for (const std::string& problem : summary.payoutProblems)
        err_ << "numora-cli: " << problem << "\n";
    for (int day : summary.withoutSecondDraw)
        err_ << "numora-cli: the draw of " << DayCount::format(day)
             << " has no second draw in the archive (stored without one)\n";
    // Archives that could not be read become failures. A stale result enters with an empty reason
    // and its newest day, or 0 when it has none.
    std::vector<UpdateNotice::Failure> failures;
    for (const ArchiveUpdate::Archive& archive : summary.archives)
        if (!archive.read())
            failures.push_back({archive.address, archive.problem, std::nullopt});
    // Nothing failed, yet nothing will come: that must not go unnoticed either.
    if (summary.stale)
        failures.push_back({summary.stale->address, {}, summary.stale->newestDay.value_or(0)});
    printTipFileWins(before, today, notices, failures);
    // The exit code is 1 when not every archive was read.
    return summary.allRead() ? 0 : 1;
}

void NumoraCli::printTipFileWins(const std::vector<TZiehung>& before, int today,
                                 UpdateNoticeSender* notices,
                                 const std::vector<UpdateNotice::Failure>& failures) {
    const DrawFile drawFile(folder_);
    // The file is read again after the update has written it. Without a file there are no new
    // draws.
    const std::vector<TZiehung> newDraws = drawFile.exists()
                                               ? TipFileWins::newDraws(before, drawFile.readAll())
                                               : std::vector<TZiehung>{};
    const std::vector<TipFileWins::Win> wins =
        TipFileWins::find(folder_, newDraws, PayoutStore(folder_).load(), today);
    for (const TipFileWins::Win& win : wins) {
        // A row with a repeated number gets its own text in the default wording, and no rank.
        if (win.repeatedNumber) {
            out_ << TipFileWins::repeatedRowText(win, Wording()) << "\n";
            continue;
        }
        // The line has the form "Tipp vom DD.MM.YYYY, Reihe N: Rang R · amount €", with "2nd
        // tirage" before "Rang" for a second-draw win. When no payout is stored, "Betrag
        // unbekannt" replaces the amount.
        out_ << "Tipp vom " << DayCount::format(win.day) << ", Reihe " << win.row << ": "
             << (win.secondDraw ? "2nd tirage Rang " : "Rang ") << win.rank << " · "
             << (win.cents ? EuroText::format(*win.cents, true) + " €" : "Betrag unbekannt")
             << "\n";
    }
    // After the lines, which the journal then has while the notice waits for an answer.
    out_.flush();
    // The notice receives the number of tip files checked, not just those that won.
    if (notices)
        notices->afterUpdate(newDraws, wins,
                             TipFileWins::checkedFiles(folder_, newDraws, today).size(), failures,
                             today);
}

// "on" or "off" on the output once the schedule is so; a schedule that cannot
// be changed or read is named on the error stream.
int NumoraCli::schedule(const std::vector<std::string>& args) {
    // The arguments are checked before the schedule support, so a wrong word is an argument error
    // in every build.
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off" && args[0] != "status"))
        throw std::invalid_argument("schedule needs \"on\", \"off\" or \"status\"");
    if (!scheduleParts_)
        throw std::runtime_error("this build cannot run systemctl for the schedule");
    const Wording german;
    // Without a wording for the notices, the default wording is used.
    const Wording& wording = noticeParts_.wording ? *noticeParts_.wording : german;
    UpdateSchedule updateSchedule(*scheduleParts_, wording);
    const UpdateSchedule::Status status = args[0] == "on"    ? updateSchedule.turnOn()
                                          : args[0] == "off" ? updateSchedule.turnOff()
                                                             : updateSchedule.status();
    // Unavailable prints "unavailable" on the output and the reason on the error stream, and gives
    // exit code 1.
    if (status.state == UpdateSchedule::State::Unavailable) {
        out_ << "unavailable\n";
        err_ << "numora-cli: " << status.problem << "\n";
        return 1;
    }
    out_ << (status.state == UpdateSchedule::State::On ? "on" : "off") << "\n";
    return 0;
}

bool NumoraCli::drawFileReadable(const DrawFile& drawFile) {
    std::error_code ignored;
    // A missing folder, a missing file and a path that is no regular file each get their own
    // message and return false.
    if (!std::filesystem::is_directory(drawFile.folder(), ignored)) {
        err_ << "numora-cli: the program folder " << drawFile.folder().string()
             << " does not exist\n";
        return false;
    }
    // symlink_status counts a dangling link as present, so the next check names it as not a file.
    // A link to a regular file passes.
    const auto status = std::filesystem::symlink_status(drawFile.path(), ignored);
    if (!std::filesystem::exists(status)) {
        err_ << kNoDrawFile << " (" << drawFile.path().string() << ")\n";
        return false;
    }
    if (!std::filesystem::is_regular_file(std::filesystem::status(drawFile.path(), ignored))) {
        err_ << "numora-cli: " << drawFile.path().string() << " is not a file\n";
        return false;
    }
    return true;
}

int NumoraCli::reportDamage(const DrawFile& drawFile) {
    const std::vector<DrawFile::Damaged> damaged = drawFile.damagedRecords();
    // Records are counted from 1 and bytes from 0. Position 2 is shown as record 3, covering bytes
    // 2·kSize up to 3·kSize−1, followed by its raw bytes in hex.
    for (const DrawFile::Damaged& record : damaged)
        err_ << "numora-cli: " << drawFile.path().string() << ": record " << record.position + 1
             << " (bytes " << record.position * TZiehung::kSize << ".."
             << (record.position + 1) * TZiehung::kSize - 1
             << ") is damaged and was left out: " << hexBytes(record.bytes) << "\n";
    // Damaged records are left out of the reading, and their presence alone gives 1.
    return damaged.empty() ? 0 : 1;
}

int NumoraCli::usage() {
    // Usage goes to the error stream and returns 2, the same code as an argument error.
    err_
        << "usage: numora-cli [--folder DIR] COMMAND ...\n"
           "  import FILE...                          merge the operator's CSV or zip files\n"
           "  draws [--from DD.MM.YYYY] [--to DD.MM.YYYY]\n"
           "  check DD.MM.YYYY [--second] \"z1 z2 z3 z4 z5 c\"...\n"
           "                                          check rows against the draw of that date\n"
           "                                          (--second: and against its second draw)\n"
           "  stats NAME [--from DD.MM.YYYY] [--to DD.MM.YYYY] [--second]\n"
           "                                          a statistic's bars, axis and title; NAME is "
           "one of\n"
           "                                          " +
               statisticNames() +
               "\n"
               "  update [--source archive|server] [--archive URL]... [--server URL] "
               "[--to DD.MM.YYYY] [--notify]\n"
               "                                          fetch the draws after the newest stored "
               "one from\n"
               "                                          the operator's archives (--archive once "
               "per era,\n"
               "                                          newest first) or a draw server; "
               "--notify tells\n"
               "                                          the desktop what came and what the "
               "tip files won\n"
               "  schedule on|off|status                  the update after each draw, by "
               "itself (a systemd\n"
               "                                          user timer)\n"
               "  backtest --from DD.MM.YYYY [--seed N] [--price 2,20] [--set NAME=VALUE]... "
               "[--second]\n"
               "                                          the weekly back-test of the calculation "
               "parameters\n"
               "  drawtest --from DD.MM.YYYY [--price 2,20] [--second]\n"
               "                                          each draw against the earlier and the "
               "next draws\n"
               "                                          (--second: the slip plays the 2nd "
               "tirage)\n"
               "  tips [--seed N] [--end DD.MM.YYYY] [--set NAME=VALUE]...\n"
               "                                          calculate a slip from the stored "
               "settings\n";
    return 2;
}

} // namespace numora
