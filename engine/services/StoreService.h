#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens the app's page in the store. The desktop has no store: it logs the
// request and remembers it.
class StoreService {
  public:
    void OpenStorePage(const std::string& address);
    const std::vector<std::string>& OpenedPages() const { return m_opened; }

  private:
    std::vector<std::string> m_opened;
};

}  // namespace engine
