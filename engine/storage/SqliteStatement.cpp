/*
 * Owns one prepared statement and takes it through binding, stepping, reading columns and
 * resetting. The bind calls return nothing: a failure is held in m_bindError, Step reports it in
 * place of running the statement, and Reset clears it for the next round.
 */
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr)),
      m_bindError(std::exchange(other.m_bindError, 0)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_bindError = std::exchange(other.m_bindError, 0);
    }
    return *this;
}

void SqliteStatement::KeepBindError(int result) {
    // The first failure wins; a later successful bind does not hide it.
    if (result != SQLITE_OK && m_bindError == SQLITE_OK) m_bindError = result;
}

void SqliteStatement::BindInt(int position, std::int64_t value) {
    KeepBindError(sqlite3_bind_int64(m_statement, position, value));
}

void SqliteStatement::BindDouble(int position, double value) {
    KeepBindError(sqlite3_bind_double(m_statement, position, value));
}

void SqliteStatement::BindText(int position, std::string_view value) {
    // A null pointer would bind NULL, not empty text.
    const char* text = value.data() != nullptr ? value.data() : "";
    // The length is passed along, so the view needs no terminating zero.
    KeepBindError(sqlite3_bind_text64(m_statement, position, text, value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

int SqliteStatement::Step() {
    // Without this check the statement would run with the failed parameter as NULL.
    if (m_bindError != SQLITE_OK) return m_bindError;
    return sqlite3_step(m_statement);
}

bool SqliteStatement::Run() {
    int result = Step();
    while (result == SQLITE_ROW) result = Step();
    // Resetting after a failure too leaves the statement ready for new bindings; the outcome is
    // already in result.
    Reset();
    return result == SQLITE_DONE;
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_statement);
    // sqlite3_reset keeps bindings, so they are cleared separately, which also lets go of borrowed
    // text.
    sqlite3_clear_bindings(m_statement);
    m_bindError = SQLITE_OK;
}

// Ask for the type before reading the value: a converting read leaves the reported type undefined.
int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(m_statement, column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(m_statement, column);
}

// The view points into SQLite's memory and ends with the next Step or Reset, so copy what must
// last. A NULL column gives an empty view.
std::string_view SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (text == nullptr) return {};
    // The size is asked for after the text, because conversion to UTF-8 can change it.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))};
}

}  // namespace engine
