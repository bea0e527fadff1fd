/*
 * Logs requests for a store page; the recording store also keeps each address in call order,
 * repeats included.
 */
#include "engine/services/StoreService.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopStore::OpenStorePage(const std::string& address) {
    Log::Info("Store page requested: {}", address);
}

void RecordingStore::OpenStorePage(const std::string& address) {
    m_desktop.OpenStorePage(address);
    m_opened.push_back(address);
}

}  // namespace engine
