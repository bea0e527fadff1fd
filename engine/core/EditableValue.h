#pragma once

#include <functional>
#include <string>
#include <variant>

namespace engine {

// A value a designer may watch and change while the game runs; its type is the alternative that
// `get` returns.
using EditableScalar = std::variant<bool, int, float, std::string>;
struct EditableValue {
    std::string name;
    std::function<EditableScalar()> get;
    std::function<void(const EditableScalar&)> set;
};

}  // namespace engine
