#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nubio::backend {

// One bound SQL parameter: null, an integer or a text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;

// One result row; columns in the order of the SELECT.
struct SqlRow {
    std::vector<SqlValue> columns;

    // Column i as an integer (0 for null or text).
    std::int64_t integer(size_t i) const;
    // Column i as text (empty for null).
    std::string text(size_t i) const;
    // True when column i is null.
    bool is_null(size_t i) const;
};

// A failed SQL call.
struct SqlError {
    int code = SQLITE_ERROR;
    std::string message;
};

// A SQLite connection. Every statement takes its values as bound parameters; none is ever spliced into SQL.
// Not thread-safe by itself: the back end serialises its use.
class Database {
  public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating) the database file; foreign keys on, WAL journal, a busy time-out. The file holds
    // password hashes and children's data: a new one is created 0600 (its journal files follow its mode),
    // missing folders 0700, and an existing file loses any group and other permissions.
    std::optional<SqlError> open(const std::string& path);
    // True when the open database cannot be written (SQLite fell back to reading only).
    bool read_only() const;
    // Runs SQL text without parameters (schema, pragmas); may hold several statements.
    std::optional<SqlError> exec_script(std::string_view sql);
    // Runs one statement with bound parameters and returns its rows.
    std::variant<std::vector<SqlRow>, SqlError> query(std::string_view sql,
                                                      const std::vector<SqlValue>& params = {});
    // Runs one statement that returns no rows; gives the number of changed rows.
    std::variant<std::int64_t, SqlError> run(std::string_view sql, const std::vector<SqlValue>& params = {});
    // Makes every table whose id is an INTEGER PRIMARY KEY without AUTOINCREMENT (databases made before
    // ids were kept unique) hand out each id once only: each such table is rebuilt with AUTOINCREMENT, its
    // rows, ids and indexes kept. Ids deleted before the rebuild above the highest one left may still come
    // again once; none deleted after it ever does.
    std::optional<SqlError> never_reuse_ids();
    // The id of the last inserted row.
    std::int64_t last_insert_id() const;
    // For tests: from now on every statement that would write fails with `code` (SQLITE_FULL stands for a
    // full disk); SQLITE_OK writes again.
    void fail_writes(int code) { write_fault_ = code; }

  private:
    sqlite3* db_ = nullptr;
    int write_fault_ = SQLITE_OK;
};

// Runs a group of statements as one transaction: committed when commit() is called, rolled back otherwise.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    // Makes the changes permanent.
    bool commit();

  private:
    Database& db_;
    bool open_ = false;
};

} // namespace nubio::backend
