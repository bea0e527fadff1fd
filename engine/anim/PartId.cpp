#include "engine/anim/PartId.h"

#include <mutex>
#include <set>

namespace engine {

PartId::PartId(std::string_view name) {
    // Names are few (a rig's parts) and found mostly while content is built; a set's nodes stay
    // where they are as it grows.
    static std::mutex guard;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(guard);
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    m_name = &*it;
}

}  // namespace engine
