/*
 * Maps each publisher call to one journal record: the public methods choose type, name and
 * parameters, and Send adds the service name and writes it.
 */
#include "engine/services/JournalPublisher.h"

namespace engine {

nlohmann::json EventParams::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : ints) j[k] = v;
    // Strings go in after ints, so a name used in both ends up with the string.
    for (const auto& [k, v] : strings) j[k] = v;
    return j;
}

void JournalPublisher::Send(const char* type, const std::string& name, int level, nlohmann::json params) {
    m_journal.Record(ServiceEvent{"publisher", type, name, level, std::move(params)});
}

void JournalPublisher::LevelStarted(int level, const EventParams& params) {
    Send("level_started", "level_started", level, params.ToJson());
}

void JournalPublisher::LevelCompleted(int level, const EventParams& params) {
    Send("level_completed", "level_completed", level, params.ToJson());
}

void JournalPublisher::LevelFailed(int level, const EventParams& params) {
    Send("level_failed", "level_failed", level, params.ToJson());
}

void JournalPublisher::CustomEvent(const std::string& name, int level, const EventParams& params) {
    // The type is fixed and only the name comes from the caller, which keeps a custom event named
    // "level_failed" distinguishable from a real failure.
    Send("custom", name, level, params.ToJson());
}

void JournalPublisher::Transaction(const std::string& type, int level, std::int64_t amount,
                                   std::int64_t finalAmount, const std::string& source) {
    // The record is named after the source, and the currency goes in the parameters: "coins",
    // level 7, amount 50, final amount 250, source "shop" gives a record named "shop" with
    // currency "coins".
    Send("transaction", source, level,
         nlohmann::json{
             {"currency", type}, {"amount", amount}, {"finalAmount", finalAmount}, {"source", source}});
}

}  // namespace engine
