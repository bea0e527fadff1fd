#include "engine/services/AttributionService.h"

namespace engine {

void AttributionService::Track(const AttributionEvent& event) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [k, v] : event.callbackParameters) params[k] = v;
    m_journal.Record(ServiceEvent{"attribution", "track", event.name, std::nullopt, std::move(params)});
}

}  // namespace engine
