#include "engine/services/StoreService.h"

#include "engine/core/Log.h"

namespace engine {

void StoreService::OpenStorePage(const std::string& address) {
    Log::Info("Store page requested: {}", address);
    m_opened.push_back(address);
}

}  // namespace engine
