#pragma once

#include "engine/services/EventJournal.h"

#include <map>
#include <string>

namespace engine {

// An attribution event: the token goes to the service; the journal only sees
// the readable name, since tokens are settings kept out of logs.
struct AttributionEvent {
    std::string name;
    std::string token;
    std::map<std::string, std::string> callbackParameters;
};

class AttributionService {
  public:
    explicit AttributionService(EventJournal& journal) : m_journal(journal) {}
    void Track(const AttributionEvent& event);

  private:
    EventJournal& m_journal;
};

}  // namespace engine
