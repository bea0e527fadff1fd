/*
 * Journals each attribution event by name with its callback parameters but not its token; the
 * recording variant does so through its desktop member, then stores the whole event.
 */
#include "engine/services/AttributionService.h"

namespace engine {

void DesktopAttribution::Track(const AttributionEvent& event) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [k, v] : event.callbackParameters) params[k] = v;
    m_journal.Record(ServiceEvent{"attribution", "track", event.name, std::nullopt, std::move(params)});
}

void RecordingAttribution::Track(const AttributionEvent& event) {
    m_desktop.Track(event);
    m_tracked.push_back(event);
}

}  // namespace engine
