#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens the app's page in the store. A phone build opens the store app behind this.
class StoreService {
  public:
    virtual ~StoreService() = default;
    virtual void OpenStorePage(const std::string& address) = 0;
};

// The desktop has no store: the request goes to the log.
class DesktopStore final : public StoreService {
  public:
    void OpenStorePage(const std::string& address) override;
};

// For tests: logs like the desktop and remembers every page asked for.
class RecordingStore final : public StoreService {
  public:
    void OpenStorePage(const std::string& address) override;
    const std::vector<std::string>& OpenedPages() const { return m_opened; }

  private:
    DesktopStore m_desktop;
    std::vector<std::string> m_opened;
};

}  // namespace engine
