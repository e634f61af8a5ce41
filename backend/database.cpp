/*
 * Opens a SQLite database with private file permissions and runs SQL on it, handing failures back
 * as values. Database::open() comes first: until it succeeds, query() and exec_script() answer
 * SQLITE_MISUSE. Statements with parameters go through query(), which run() wraps to give a row
 * count, while scripts go through exec_script(). Transaction brackets a series of such calls on
 * the same connection, and never_reuse_ids() combines these pieces to rebuild tables in place.
 */
#include "backend/database.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace nubio::backend {

// Gives 0 for NULL, for text (even "42") and for a column that does not exist; is_null() tells a
// stored 0 from a missing value.
std::int64_t SqlRow::integer(size_t i) const {
    if (i < columns.size() && std::holds_alternative<std::int64_t>(columns[i])) {
        return std::get<std::int64_t>(columns[i]);
    }
    return 0;
}

// Integers are written out, so 7 gives "7"; NULL and a column past the end give an empty string.
std::string SqlRow::text(size_t i) const {
    if (i >= columns.size()) {
        return {};
    }
    if (std::holds_alternative<std::string>(columns[i])) {
        return std::get<std::string>(columns[i]);
    }
    if (std::holds_alternative<std::int64_t>(columns[i])) {
        return std::to_string(std::get<std::int64_t>(columns[i]));
    }
    return {};
}

bool SqlRow::is_null(size_t i) const {
    return i >= columns.size() || std::holds_alternative<std::nullptr_t>(columns[i]);
}

namespace {

// Drops the group and other permission bits of an existing file (a failure to do so is not fatal: the
// file may belong to someone else, and opening it then tells what is wrong).
void make_private(const std::string& path) {
    struct stat st {};
    // A missing file is skipped, which is normal for the journal files. A mode of 0644 has bits in
    // 077 and becomes 0600; 0750 becomes 0700.
    if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
        ::chmod(path.c_str(), st.st_mode & 0700);
    }
}

// Makes the folders of a database file (0700 each) and the file itself (0600) before SQLite opens it,
// so that no moment exists where they are open to other users.
std::optional<SqlError> prepare_private_file(const std::string& path) {
    // These names are not plain paths; going on would leave a real file called ":memory:" on the
    // disk.
    if (path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0) {
        return std::nullopt;
    }
    namespace fs = std::filesystem;
    const fs::path file(path);
    std::vector<fs::path> missing;
    std::error_code ec;
    // Walks up from the file's folder to the first one that exists, so missing holds the deepest
    // folder first. The root is its own parent, hence the break.
    for (fs::path dir = file.parent_path(); !dir.empty() && !fs::exists(dir, ec); dir = dir.parent_path()) {
        missing.push_back(dir);
        if (dir == dir.parent_path()) {
            break;
        }
    }
    // Backwards, so that parents come before children: with only /a present, /a/b is made before
    // /a/b/c. EEXIST is no failure, as another process may have made the folder in between.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            return SqlError{SQLITE_CANTOPEN,
                            "cannot create the folder " + it->string() + ": " + std::strerror(errno)};
        }
    }
    if (!fs::exists(file, ec)) {
        // O_EXCL makes this create the file or fail, so one that appeared since the check is left
        // as it is.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            return SqlError{SQLITE_CANTOPEN, "cannot create " + path + ": " + std::strerror(errno)};
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // Files from earlier runs may have wider permissions, and the journal files hold database
    // content too.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        make_private(path + suffix);
    }
    return std::nullopt;
}

} // namespace

Database::~Database() {
    if (db_) {
        sqlite3_close_v2(db_);
    }
}

std::optional<SqlError> Database::open(const std::string& path) {
    // Must come before SQLite opens the path, or SQLite would create the file with its own default
    // permissions.
    if (auto e = prepare_private_file(path)) {
        return e;
    }
    // FULLMUTEX serializes single calls on this connection, not groups of them: a caller that
    // needs run() and last_insert_id() to belong together must hold a lock across both.
    const int rc = sqlite3_open_v2(
        path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. Its message is read before the
        // handle is closed, and db_ is reset so that later calls see a database that is not open.
        SqlError e{rc, db_ ? sqlite3_errmsg(db_) : "cannot open database"};
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return e;
    }
    // Waits up to five seconds for another connection's lock before reporting SQLITE_BUSY. Set
    // first, so that it covers the change of journal mode too.
    sqlite3_busy_timeout(db_, 5000);
    return exec_script("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

bool Database::read_only() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

// Runs each statement in turn and stops at the first error. Outside a transaction, the statements
// before it stay in effect.
std::optional<SqlError> Database::exec_script(std::string_view sql) {
    if (!db_) {
        return SqlError{SQLITE_MISUSE, "database not open"};
    }
    char* message = nullptr;
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        SqlError e{rc, message ? message : sqlite3_errmsg(db_)};
        sqlite3_free(message);
        return e;
    }
    return std::nullopt;
}

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

} // namespace

// Prepares, binds and steps one statement; text after the first statement is ignored. params[0]
// goes to ?1, and so on: a missing one is read as NULL, one too many is an error. The whole result
// is held in memory.
std::variant<std::vector<SqlRow>, SqlError> Database::query(std::string_view sql,
                                                            const std::vector<SqlValue>& params) {
    if (!db_) {
        return SqlError{SQLITE_MISUSE, "database not open"};
    }
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, StatementDeleter> stmt(raw);
    if (rc != SQLITE_OK) {
        return SqlError{rc, sqlite3_errmsg(db_)};
    }
    for (size_t i = 0; i < params.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        if (std::holds_alternative<std::int64_t>(params[i])) {
            rc = sqlite3_bind_int64(raw, index, std::get<std::int64_t>(params[i]));
        } else if (std::holds_alternative<std::string>(params[i])) {
            const auto& text = std::get<std::string>(params[i]);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            rc = sqlite3_bind_text(raw, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(raw, index);
        }
        if (rc != SQLITE_OK) {
            return SqlError{rc, sqlite3_errmsg(db_)};
        }
    }
    // With write_fault_ set, a statement that would write fails with that code before its first
    // step, so nothing changes, while reads go on.
    if (write_fault_ != SQLITE_OK && !sqlite3_stmt_readonly(raw)) {
        return SqlError{write_fault_, sqlite3_errstr(write_fault_)};
    }
    std::vector<SqlRow> rows;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        SqlRow row;
        const int n = sqlite3_column_count(raw);
        row.columns.reserve(n);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(raw, c)) {
            case SQLITE_INTEGER:
                row.columns.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(raw, c)));
                break;
            case SQLITE_NULL:
                row.columns.emplace_back(nullptr);
                break;
            default: {
                // Floats and blobs arrive here as text too. The text must be fetched before its
                // length, because fetching may convert the value.
                const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
                row.columns.emplace_back(std::string(bytes ? bytes : "", sqlite3_column_bytes(raw, c)));
            }
            }
        }
        rows.push_back(std::move(row));
    }
    // An error partway through discards the rows already read.
    if (rc != SQLITE_DONE) {
        return SqlError{rc, sqlite3_errmsg(db_)};
    }
    return rows;
}

std::variant<std::int64_t, SqlError> Database::run(std::string_view sql,
                                                   const std::vector<SqlValue>& params) {
    auto result = query(sql, params);
    if (auto* e = std::get_if<SqlError>(&result)) {
        return *e;
    }
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE, so the number has a meaning
    // only after one of those.
    return static_cast<std::int64_t>(sqlite3_changes(db_));
}

// A plain INTEGER PRIMARY KEY may give a deleted row's id to a new row; AUTOINCREMENT prevents
// that but cannot be added to an existing table, so each such table is made anew. Rebuilt tables
// no longer match the search, so a later call returns early.
std::optional<SqlError> Database::never_reuse_ids() {
    auto tables =
        query("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND sql LIKE '%INTEGER PRIMARY "
              "KEY%' AND sql NOT LIKE '%AUTOINCREMENT%' AND name NOT LIKE 'sqlite_%'");
    if (auto* e = std::get_if<SqlError>(&tables)) {
        return *e;
    }
    const auto& old = std::get<std::vector<SqlRow>>(tables);
    if (old.empty()) {
        return std::nullopt;
    }
    // Dropping a table that others refer to would cascade with foreign keys on; they are switched off for
    // the rebuild (outside the transaction, as SQLite requires) and checked before the commit.
    if (auto e = exec_script("PRAGMA foreign_keys = OFF")) {
        return e;
    }
    auto rebuild = [&]() -> std::optional<SqlError> {
        Transaction tx(*this);
        for (const SqlRow& table : old) {
            const std::string name = table.text(0);
            std::string sql = table.text(1);
            const std::size_t open_paren = sql.find('(');
            const std::size_t key = sql.find("INTEGER PRIMARY KEY");
            if (open_paren == std::string::npos || key == std::string::npos) {
                continue;
            }
            // "CREATE TABLE t (id INTEGER PRIMARY KEY)" becomes "CREATE TABLE nubio_rebuilt (id
            // INTEGER PRIMARY KEY AUTOINCREMENT)".
            sql.insert(key + std::string_view("INTEGER PRIMARY KEY").size(), " AUTOINCREMENT");
            sql = "CREATE TABLE nubio_rebuilt " + sql.substr(open_paren);
            // Read now, because dropping the table drops its indexes. Those without SQL belong to
            // UNIQUE or key constraints, and the new table makes them itself.
            auto indexes = query("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 AND "
                                 "sql IS NOT NULL",
                                 {name});
            if (auto* e = std::get_if<SqlError>(&indexes)) {
                return *e;
            }
            // Names come from the database's own catalogue, quoted as identifiers.
            const std::string quoted = "\"" + name + "\"";
            for (const std::string& step :
                 {sql, "INSERT INTO nubio_rebuilt SELECT * FROM " + quoted, "DROP TABLE " + quoted,
                  "ALTER TABLE nubio_rebuilt RENAME TO " + quoted}) {
                if (auto e = exec_script(step)) {
                    return e;
                }
            }
            // Only after the renaming, as the stored SQL refers to the table by its old name.
            for (const SqlRow& index : std::get<std::vector<SqlRow>>(indexes)) {
                if (auto e = exec_script(index.text(0))) {
                    return e;
                }
            }
        }
        auto broken = query("PRAGMA foreign_key_check");
        if (auto* e = std::get_if<SqlError>(&broken)) {
            return *e;
        }
        // The check gives one row for each broken reference; returning without a commit rolls the
        // rebuild back.
        if (!std::get<std::vector<SqlRow>>(broken).empty()) {
            return SqlError{SQLITE_CONSTRAINT, "a rebuilt table lost a row another one refers to"};
        }
        if (!tx.commit()) {
            return SqlError{SQLITE_ERROR, "cannot commit the rebuilt tables"};
        }
        return std::nullopt;
    }();
    auto restored = exec_script("PRAGMA foreign_keys = ON");
    // Foreign keys are switched on again after a failed rebuild too, and the rebuild's error is
    // reported first.
    return rebuild ? rebuild : restored;
}

std::int64_t Database::last_insert_id() const {
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

// IMMEDIATE takes the write lock at once, so a conflict shows here and not halfway through. Inside
// another transaction BEGIN fails, open_ stays false, and the destructor leaves the outer one
// alone.
Transaction::Transaction(Database& db) : db_(db) {
    open_ = !db_.exec_script("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (open_) {
        db_.exec_script("ROLLBACK");
    }
}

// Also false when BEGIN had failed, so the caller learns of both failures here.
bool Transaction::commit() {
    if (!open_) {
        return false;
    }
    open_ = false;
    return !db_.exec_script("COMMIT");
}

} // namespace nubio::backend
