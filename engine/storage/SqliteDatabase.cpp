/*
 * Owns one SQLite connection, runs SQL on it and hands out prepared statements. A null m_db means
 * closed, and moves empty the source so that a connection is closed by one object only. A failed
 * Open saves its error in m_openError because its handle is closed at once; later errors are read
 * from the live connection.
 */
#include "engine/storage/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteDatabase::~SqliteDatabase() {
    Close();
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_openError(std::move(other.m_openError)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        Close();
        m_db = std::exchange(other.m_db, nullptr);
        m_openError = std::move(other.m_openError);
    }
    return *this;
}

bool SqliteDatabase::Open(const std::filesystem::path& file) {
    Close();
    sqlite3* db = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually returns a handle even on failure, and null when it could not allocate
        // one. The message belongs to the handle, so it is copied before the close.
        m_openError = {db != nullptr ? sqlite3_extended_errcode(db) : result,
                       db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result)};
        sqlite3_close(db);
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    m_db = db;
    m_openError = {};
    return true;
}

// Harmless on a closed object, since SQLite ignores a null connection.
void SqliteDatabase::Close() {
    // A statement still alive keeps the connection until it is finalized.
    sqlite3_close_v2(std::exchange(m_db, nullptr));
}

bool SqliteDatabase::Execute(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDatabase::QueryTexts(const char* sql, std::vector<std::string>& rows) {
    rows.clear();
    SqliteStatement query = Prepare(sql);
    if (!query.IsValid()) return false;
    int result = query.Step();
    for (; result == SQLITE_ROW; result = query.Step()) rows.emplace_back(query.ColumnText(0));
    // An error midway returns false, with the rows read before it still in the vector.
    return result == SQLITE_DONE;
}

SqliteStatement SqliteDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // The -1 reads the SQL up to its terminating zero. On an error the statement stays null.
    sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
    return SqliteStatement(statement);
}

bool SqliteDatabase::IsReadOnly() const {
    return m_db != nullptr && sqlite3_db_readonly(m_db, "main") == 1;
}

bool SqliteDatabase::InTransaction() const {
    // Autocommit is off between BEGIN and COMMIT or ROLLBACK. SQLite can roll back by itself after
    // some errors, so the connection is asked.
    return m_db != nullptr && sqlite3_get_autocommit(m_db) == 0;
}

SqliteError SqliteDatabase::LastError() const {
    if (m_db == nullptr) return m_openError;
    return {sqlite3_extended_errcode(m_db), sqlite3_errmsg(m_db)};
}

}  // namespace engine
