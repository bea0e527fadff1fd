#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

// Moves a damaged SQLite file and its -wal, -shm and -journal companions to "<name>.corrupt-<local time>"
// beside it, so a fresh store can take its place and the old one stays for inspection. Returns the new
// path of the main file; on failure sets `error` and returns an empty path.
std::filesystem::path SetAsideDatabaseFiles(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine
