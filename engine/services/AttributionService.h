#pragma once

#include "engine/services/EventJournal.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// An attribution event: the token goes to the service; the journal only sees
// the readable name, since tokens are settings kept out of logs.
struct AttributionEvent {
    std::string name;
    std::string token;
    std::map<std::string, std::string> callbackParameters;
};

// The attribution service. A phone build puts the attribution SDK behind this.
class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void Track(const AttributionEvent& event) = 0;
};

// On a desktop there is no attribution service: the journal notes each event by name.
class DesktopAttribution final : public AttributionService {
  public:
    explicit DesktopAttribution(EventJournal& journal) : m_journal(journal) {}
    void Track(const AttributionEvent& event) override;

  private:
    EventJournal& m_journal;
};

// For tests: the journal notes each event as on the desktop, and the events are kept whole, token
// included, as the service would receive them.
class RecordingAttribution final : public AttributionService {
  public:
    explicit RecordingAttribution(EventJournal& journal) : m_desktop(journal) {}
    void Track(const AttributionEvent& event) override;
    const std::vector<AttributionEvent>& Tracked() const { return m_tracked; }

  private:
    DesktopAttribution m_desktop;
    std::vector<AttributionEvent> m_tracked;
};

}  // namespace engine
