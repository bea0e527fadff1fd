#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

// One prepared statement, finalized when it goes. Values always travel as bound parameters, never as SQL
// text.
class SqliteStatement {
  public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : m_statement(statement) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool IsValid() const { return m_statement != nullptr; }

    // Positions count from 1, like ?1 in the SQL. Bound text is not copied: it must outlive the next Reset.
    void BindInt(int position, std::int64_t value);
    void BindDouble(int position, double value);
    void BindText(int position, std::string_view value);

    // SQLITE_ROW while rows come, then SQLITE_DONE; otherwise the error code, a failed binding included.
    int Step();
    // Steps to the end and resets; true when the statement completed.
    bool Run();
    // Ready to bind and step again; earlier bindings are cleared.
    void Reset();

    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL, for the current row.
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string_view ColumnText(int column) const;

  private:
    void KeepBindError(int result);

    sqlite3_stmt* m_statement = nullptr;
    int m_bindError = 0;
};

}  // namespace engine
