#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A preference holds exactly one of these; setting another type replaces it.
using PreferenceValue = std::variant<int, float, std::string>;

// Every preference by key, in key order.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// One key's new state on its way to the file; a null value means the key was deleted.
struct PreferenceChange {
    std::string_view key;
    const PreferenceValue* value = nullptr;
};

}  // namespace engine
