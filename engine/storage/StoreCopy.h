#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A private copy of a database and its write-ahead log, removed again when this goes. A store
// that cannot be opened where it lies (a read-only folder, a full disk: no room for the shared
// index its log needs) can still be read in full from here.
class StoreCopy {
  public:
    // Copies `file` into the first temporary folder with room for it; Ok() tells whether it did.
    explicit StoreCopy(const std::filesystem::path& file);
    ~StoreCopy();
    StoreCopy(const StoreCopy&) = delete;
    StoreCopy& operator=(const StoreCopy&) = delete;

    bool Ok() const { return !m_file.empty(); }
    const std::filesystem::path& File() const { return m_file; }
    // Why no copy could be made.
    const std::string& Error() const { return m_error; }

  private:
    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    std::string m_error;
};

}  // namespace engine
