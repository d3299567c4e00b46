/*
 * Keeps draw payouts and second draws in an SQLite file. store() opens the file read-write; if the
 * file is damaged, it moves it aside under a free name and starts a new one. It then writes every
 * given draw inside one IMMEDIATE transaction, replacing the rows of its day in both tables and
 * deleting a second draw row when the draw has none. load() opens the file read-only, adds each
 * payouts row that passes readRecord, then joins the second draws to days already added. Rows that
 * fail the checks, and any IoError while reading, become problems in the returned table rather
 * than exceptions.
 */
#include "numora/draws/PayoutStore.h"

#include "common/IoError.h"
#include "numora/draws/DayCount.h"

#include <algorithm>
#include <sqlite3.h>
#include <string>

namespace numora {

namespace {

// How long, in milliseconds, a connection waits for another's lock before a statement fails with a
// busy code; BEGIN IMMEDIATE in store() waits here for a second writer.
constexpr int kBusyMilliseconds = 30000;
// Appended to the store's name when a damaged store is moved aside; unusedName adds -2, -3 and so
// on when that name is taken.
constexpr const char* kSetAsideSuffix = ".beschaedigt";
// NOFOLLOW makes opening fail on a path that is a symbolic link, which the Database constructor
// turns into an IoError.
constexpr int kWriteFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;

// Column order matters: kInsert binds by position and readRecord reads by index, with day at 0,
// rank count at 1, and the winners and cents of rank r at 2r and 2r+1.
const std::string kCreate =
    "CREATE TABLE IF NOT EXISTS payouts (day INTEGER PRIMARY KEY, ranks INTEGER NOT NULL"
    ", winners1 INTEGER, cents1 INTEGER, winners2 INTEGER, cents2 INTEGER"
    ", winners3 INTEGER, cents3 INTEGER, winners4 INTEGER, cents4 INTEGER"
    ", winners5 INTEGER, cents5 INTEGER, winners6 INTEGER, cents6 INTEGER"
    ", winners7 INTEGER, cents7 INTEGER, winners8 INTEGER, cents8 INTEGER"
    ", winners9 INTEGER, cents9 INTEGER)";
// One placeholder per column of kCreate. REPLACE drops an existing row of the same day, so storing
// a day twice keeps the later payouts.
const std::string kInsert =
    "INSERT OR REPLACE INTO payouts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?)";
// Rows come back ascending by day; readRecord only demands at least kColumns, so a table with more
// columns still reads.
const std::string kSelect = "SELECT * FROM payouts ORDER BY day";
// The second draw of a day in a table of its own: the payouts table keeps its
// columns, which other copies of the program read with "SELECT *".
const std::string kCreateSecond =
    "CREATE TABLE IF NOT EXISTS second_draws (day INTEGER PRIMARY KEY"
    ", n1 INTEGER, n2 INTEGER, n3 INTEGER, n4 INTEGER, n5 INTEGER"
    ", winners1 INTEGER, cents1 INTEGER, winners2 INTEGER, cents2 INTEGER"
    ", winners3 INTEGER, cents3 INTEGER, winners4 INTEGER, cents4 INTEGER)";
const std::string kInsertSecond =
    "INSERT OR REPLACE INTO second_draws VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const std::string kDeleteSecond = "DELETE FROM second_draws WHERE day = ?";
const std::string kSelectSecond = "SELECT * FROM second_draws ORDER BY day";
// Yields a row only when the second_draws table exists, which tells loadSecondDraws whether the
// store is an older one.
const std::string kHasSecond =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'second_draws'";
// Day plus five numbers plus two per rank: 6 + 2 * 4 = 14, the column count of second_draws.
constexpr int kSecondColumns = 6 + 2 * SecondDraw::kRanks;
// Day and rank count plus two per rank of the larger set: 2 + 2 * 9 = 20, the column count of
// payouts.
constexpr int kColumns = 2 + 2 * PrizeRanks::kMostRanks;

// The damage codes: the file is no database, or its pages do not fit together.
bool isDamage(int code) {
    // Extended result codes are switched on, so the low byte is masked to get the primary code; a
    // corruption subcode still counts as damage.
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

class Database {
public:
    Database(const std::filesystem::path& file, int flags) : file_(file) {
        // On failure, fail() reports the connection's message when sqlite3_open_v2 left a handle
        // in db_, otherwise the text for the code.
        const int code = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
        if (code != SQLITE_OK)
            fail(code, "cannot open the payout store");
        // Without the timeout, a locked store would fail at once with a busy code instead of
        // waiting.
        sqlite3_busy_timeout(db_, kBusyMilliseconds);
        // Makes result codes carry subcodes, which is why isDamage masks them.
        sqlite3_extended_result_codes(db_, 1);
    }
    ~Database() { sqlite3_close_v2(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs `sql`; the result code, for the caller to judge.
    int tryExecute(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    void execute(const std::string& sql, const std::string& action) {
        if (const int code = tryExecute(sql); code != SQLITE_OK)
            fail(code, action);
    }
    sqlite3_stmt* prepare(const std::string& sql, const std::string& action) {
        sqlite3_stmt* statement = nullptr;
        if (const int code = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
            code != SQLITE_OK)
            fail(code, action);
        return statement;
    }
    [[noreturn]] void fail(int code, const std::string& action) const {
        // A connection's message is more specific than the bare code's text; without a connection
        // only the code is left.
        const std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        throw quellmar::IoError(file_, action + ": " + detail);
    }
    // False for a file that is no database or whose pages do not fit
    // together; a file that cannot be read at all throws.
    bool isWhole() {
        std::error_code ignored;
        // An empty file holds nothing that could be damaged. A size query that fails yields the
        // error value, not 0, and falls through to the read below.
        if (std::filesystem::file_size(file_, ignored) == 0)
            return true; // new: nothing to check
        // A first read of the schema. A file that is no database fails here with a damage code; a
        // lock or an unreadable file gives another code and throws.
        const int code = tryExecute("SELECT count(*) FROM sqlite_master");
        if (isDamage(code))
            return false;
        if (code != SQLITE_OK)
            fail(code, "cannot read the payout store");
        return quickCheck() == "ok";
    }
    // The database's own check of its pages; "ok" when whole.
    std::string quickCheck() {
        std::string result;
        // Appends the first column of every row. A whole database gives the single row ok; a
        // damaged one gives a list of problems that does not equal it.
        const auto collect = [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        };
        const int code = sqlite3_exec(db_, "PRAGMA quick_check", collect, &result, nullptr);
        // The error message is returned instead of thrown, and since it is not ok, isWhole treats
        // the store as damaged.
        if (code != SQLITE_OK)
            return sqlite3_errmsg(db_);
        return result;
    }

private:
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

// Finalizes the prepared statement when it leaves scope, also when a failing step throws.
class Statement {
public:
    explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

void bindPayouts(sqlite3_stmt* insert, const DrawPayouts& payouts) {
    // The statement is reused for every draw, so it is reset and its bindings cleared first.
    // Clearing sets the columns of ranks 7 to 9 back to NULL, so a six-rank draw after a nine-rank
    // one does not inherit its last three ranks.
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    sqlite3_bind_int(insert, 1, payouts.day);
    sqlite3_bind_int(insert, 2, payouts.rankCount);
    for (int rank = 1; rank <= payouts.rankCount; ++rank) {
        const DrawPayouts::Rank& paid = payouts.ranks[static_cast<std::size_t>(rank - 1)];
        // Parameters are 1-based: rank r goes to 1 + 2r and 2 + 2r, so rank 1 fills parameters 3
        // and 4, the columns winners1 and cents1.
        sqlite3_bind_int64(insert, 1 + 2 * rank, paid.winners);
        sqlite3_bind_int64(insert, 2 + 2 * rank, paid.cents);
    }
}

// The day's second draw, or no row for a day without one.
void bindSecondDraw(sqlite3_stmt* insert, sqlite3_stmt* remove, const DrawPayouts& payouts) {
    // A draw without a second draw deletes that day's row, so a replaced draw keeps no stale
    // second draw.
    sqlite3_stmt* statement = payouts.second ? insert : remove;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    sqlite3_bind_int(statement, 1, payouts.day);
    if (!payouts.second)
        return;
    const SecondDraw& second = *payouts.second;
    for (std::size_t i = 0; i < second.numbers.size(); ++i)
        sqlite3_bind_int(statement, static_cast<int>(2 + i), second.numbers[i]);
    for (std::size_t r = 0; r < second.ranks.size(); ++r) {
        sqlite3_bind_int64(statement, static_cast<int>(7 + 2 * r), second.ranks[r].winners);
        sqlite3_bind_int64(statement, static_cast<int>(8 + 2 * r), second.ranks[r].cents);
    }
}

std::filesystem::path unusedName(const std::filesystem::path& file) {
    // Tried in order: name.beschaedigt, then name.beschaedigt-2, -3 and so on, until no file
    // system entry has that name.
    std::filesystem::path candidate = file.string() + kSetAsideSuffix;
    // symlink_status also sees a dangling symbolic link, so an existing link is never chosen as
    // the target.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate)); ++n)
        candidate = file.string() + kSetAsideSuffix + "-" + std::to_string(n);
    return candidate;
}

bool isInteger(sqlite3_stmt* row, int column) {
    return sqlite3_column_type(row, column) == SQLITE_INTEGER;
}

// One record, or nothing when it holds no payouts any writer would store.
std::optional<DrawPayouts> readRecord(sqlite3_stmt* row) {
    // A row with fewer columns than kColumns, or a day or rank count that is not an integer, is
    // left out.
    if (sqlite3_column_count(row) < kColumns || !isInteger(row, 0) || !isInteger(row, 1))
        return std::nullopt;
    DrawPayouts payouts;
    const sqlite3_int64 day = sqlite3_column_int64(row, 0);
    // Checked as a 64-bit value before narrowing, so an out-of-range day cannot wrap into a valid
    // int.
    if (day < 1 || day > DayCount::kLastDay)
        return std::nullopt;
    payouts.day = static_cast<int>(day);
    payouts.rankCount = sqlite3_column_int(row, 1);
    // Only six or nine ranks are accepted; the rank count also bounds the loop below, so unused
    // rank columns are never read.
    if (!PrizeRanks::isRankCount(payouts.rankCount))
        return std::nullopt;
    for (int rank = 1; rank <= payouts.rankCount; ++rank) {
        // A NULL or text value in any used rank drops the whole row; columns beyond rankCount may
        // be NULL.
        if (!isInteger(row, 2 * rank) || !isInteger(row, 2 * rank + 1))
            return std::nullopt;
        DrawPayouts::Rank& paid = payouts.ranks[static_cast<std::size_t>(rank - 1)];
        paid.winners = sqlite3_column_int64(row, 2 * rank);
        paid.cents = sqlite3_column_int64(row, 2 * rank + 1);
        // Negative counts or amounts are rejected; zero is kept.
        if (paid.winners < 0 || paid.cents < 0)
            return std::nullopt;
    }
    return payouts;
}

// One second draw, or nothing when it holds no draw any writer would store.
std::optional<SecondDraw> readSecondDraw(sqlite3_stmt* row) {
    if (sqlite3_column_count(row) < kSecondColumns)
        return std::nullopt;
    // Every column, the day included, must be an integer; a NULL anywhere drops the row.
    for (int column = 0; column < kSecondColumns; ++column)
        if (!isInteger(row, column))
            return std::nullopt;
    SecondDraw second;
    for (std::size_t i = 0; i < second.numbers.size(); ++i) {
        const sqlite3_int64 number = sqlite3_column_int64(row, static_cast<int>(1 + i));
        // Each number must lie in 1..49, checked before narrowing to a byte.
        if (number < 1 || number > 49)
            return std::nullopt;
        second.numbers[i] = static_cast<std::uint8_t>(number);
    }
    // Strictly ascending, tested as sorted with no two equal neighbours: 3 3 7 20 41 is rejected.
    if (!std::is_sorted(second.numbers.begin(), second.numbers.end()) ||
        std::adjacent_find(second.numbers.begin(), second.numbers.end()) != second.numbers.end())
        return std::nullopt;
    for (std::size_t r = 0; r < second.ranks.size(); ++r) {
        second.ranks[r].winners = sqlite3_column_int64(row, static_cast<int>(6 + 2 * r));
        second.ranks[r].cents = sqlite3_column_int64(row, static_cast<int>(7 + 2 * r));
        if (second.ranks[r].winners < 0 || second.ranks[r].cents < 0)
            return std::nullopt;
    }
    return second;
}

// The record's draw day as a date where it is one.
std::string recordName(sqlite3_stmt* row) {
    // Read before the type check, but only used when the column is an integer in range; otherwise
    // the text form of the value names the record.
    const sqlite3_int64 day = sqlite3_column_int64(row, 0);
    if (isInteger(row, 0) && day >= 1 && day <= DayCount::kLastDay)
        return DayCount::format(static_cast<int>(day));
    // For a NULL value sqlite3_column_text gives null, which shows as empty quotes.
    return "the record with the day \"" +
           std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))
                           ? reinterpret_cast<const char*>(sqlite3_column_text(row, 0))
                           : "") +
           "\"";
}

// The second draws join the payouts of their day; a store written before
// second draws were kept has no table for them.
void loadSecondDraws(Database& db, PayoutTable& table, const std::filesystem::path& path) {
    {
        // Scoped so the query is finalized before the next statement runs. No row means an older
        // store without the table, which stays marked as not knowing second draws.
        const Statement has(db.prepare(kHasSecond, "cannot read the payout store"));
        if (sqlite3_step(has.get()) != SQLITE_ROW)
            return;
    }
    // Set as soon as the table exists, even when it holds no rows.
    table.setKnowsSecondDraws();
    const Statement select(db.prepare(kSelectSecond, "cannot read the payout store"));
    int code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        const std::optional<SecondDraw> second = readSecondDraw(select.get());
        // A well-formed row whose day has no loaded payouts is also reported, since setSecondDraw
        // refuses it.
        if (!second || !table.setSecondDraw(sqlite3_column_int(select.get(), 0), *second))
            table.addProblem(path.string() + ": the second draw of " + recordName(select.get()) +
                             " is damaged and was left out");
    }
    // Anything but DONE ends the loop early; the failure is thrown and then caught in load().
    if (code != SQLITE_DONE)
        db.fail(code, "cannot read the payout store");
}

} // namespace

PayoutStore::PayoutStore(const std::filesystem::path& programFolder)
    : path_(programFolder / kFileName) {}

PayoutStore::StoreResult PayoutStore::store(const std::vector<DrawPayouts>& payouts) const {
    StoreResult result;
    std::optional<Database> db;
    // Opens or creates the file; a path that is a symbolic link throws here.
    db.emplace(path_, kWriteFlags);
    if (!db->isWhole()) {
        // Whatever the damaged file still holds stays in it, under a new name.
        db.reset();
        result.setAside = unusedName(path_);
        std::error_code error;
        // The error_code overload reports a failed rename instead of throwing, so the failure can
        // be rethrown as an IoError naming the store.
        std::filesystem::rename(path_, *result.setAside, error);
        if (error)
            throw quellmar::IoError(path_, "the payout store is damaged and cannot be set aside: " +
                                               error.message());
        // A fresh store at the old path; the set-aside name goes back in the result.
        db.emplace(path_, kWriteFlags);
    }
    // A journal emptied instead of deleted spares the folder a change per commit.
    db->tryExecute("PRAGMA journal_mode=TRUNCATE");
    // IMMEDIATE takes the write lock at once: a second import waits here.
    // The table is made in the same transaction, so a new store costs one
    // commit, not two.
    db->execute("BEGIN IMMEDIATE", "cannot lock the payout store");
    // From here on any exception rolls back, so no draw of this call is stored unless all are.
    try {
        db->execute(kCreate, "cannot create the payout table");
        db->execute(kCreateSecond, "cannot create the second draw table");
        const Statement insert(db->prepare(kInsert, "cannot store payouts"));
        const Statement insertSecond(db->prepare(kInsertSecond, "cannot store second draws"));
        const Statement removeSecond(db->prepare(kDeleteSecond, "cannot store second draws"));
        // Each draw writes its payouts row first, then its second draw row or deletion; a failure
        // of either aborts the whole call.
        for (const DrawPayouts& draw : payouts) {
            bindPayouts(insert.get(), draw);
            if (const int code = sqlite3_step(insert.get()); code != SQLITE_DONE)
                db->fail(code, "cannot store the payouts of " + DayCount::format(draw.day));
            bindSecondDraw(insertSecond.get(), removeSecond.get(), draw);
            sqlite3_stmt* secondStep = draw.second ? insertSecond.get() : removeSecond.get();
            if (const int code = sqlite3_step(secondStep); code != SQLITE_DONE)
                db->fail(code, "cannot store the second draw of " + DayCount::format(draw.day));
            // Counts draws, not rows; on success it equals payouts.size().
            ++result.stored;
        }
        // A failing commit also goes through the rollback below.
        db->execute("COMMIT", "cannot store payouts");
    } catch (...) {
        // The result is ignored, so the caller sees the original exception.
        db->tryExecute("ROLLBACK");
        throw;
    }
    return result;
}

PayoutTable PayoutStore::load() const {
    PayoutTable table;
    std::error_code ignored;
    // A missing store gives an empty table with no problem. A path whose status cannot be read
    // gives no status either, so it is treated as missing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, ignored)))
        return table;
    try {
        // Read-only without the create flag, so loading never makes a file; a symbolic link fails
        // to open and becomes a problem below.
        Database db(path_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW);
        const Statement select(db.prepare(kSelect, "cannot read the payout store"));
        int code;
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            if (const std::optional<DrawPayouts> payouts = readRecord(select.get()))
                table.add(*payouts);
            else
                table.addProblem(path_.string() + ": the payouts of " + recordName(select.get()) +
                                 " are damaged and were left out");
        }
        // A step failing midway keeps the rows already added; the thrown error becomes a problem.
        if (code != SQLITE_DONE)
            db.fail(code, "cannot read the payout store");
        // Runs after all payouts are in the table, since a second draw can only join a day already
        // added.
        loadSecondDraws(db, table, path_);
    } catch (const quellmar::IoError& error) {
        // Any read failure becomes a problem instead of an exception; rows added before it stay in
        // the table.
        table.addProblem(std::string(error.what()) + "; its payouts are left out");
    }
    return table;
}

} // namespace numora
