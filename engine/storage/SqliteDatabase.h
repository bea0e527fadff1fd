#pragma once

#include "engine/storage/SqliteStatement.h"

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// What went wrong in SQLite: the extended result code and its message.
struct SqliteError {
    int code = 0;
    std::string text;
};

// One SQLite connection, closed when it goes.
class SqliteDatabase {
  public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens the file for reading and writing, creating it if missing. On failure the connection stays closed
    // and LastError says why. A damaged file opens fine; its first query fails.
    bool Open(const std::filesystem::path& file);
    bool IsOpen() const { return m_db != nullptr; }
    void Close();

    // Runs fixed SQL whose rows do not matter (schema, settings).
    bool Execute(const char* sql);
    // The first column of every row, as text: the answers of pragmas.
    bool QueryTexts(const char* sql, std::vector<std::string>& rows);
    // Invalid when the SQL does not compile; LastError then says why.
    SqliteStatement Prepare(const char* sql);

    // SQLite quietly opens a file it may not write as read-only.
    bool IsReadOnly() const;
    bool InTransaction() const;
    // The most recent failure of this connection, or of the last Open.
    SqliteError LastError() const;

  private:
    sqlite3* m_db = nullptr;
    SqliteError m_openError;
};

}  // namespace engine
