#pragma once

#include "engine/core/Result.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace app {

// A test on the state dump: terms `KEY OP VALUE` joined by `&&`. KEY is a dotted path into the dump
// ("level.number", "characters.0.money"), OP one of == != < <= > >=, VALUE a number, true, false, or a
// string, bare or in double quotes. Ordering needs a number. A key the state does not hold fails its term.
class StateCondition {
  public:
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
    struct Term {
        std::string key;
        std::vector<std::string> path;
        Op op = Op::Equal;
        nlohmann::json value;
    };

    // Fails with the reason when the text is not a condition.
    static engine::Result<StateCondition> Parse(std::string_view text);

    bool Holds(const nlohmann::json& state) const;
    // The top-level dump keys the condition reads, so a check builds only those.
    std::vector<std::string> TopLevelKeys() const;
    // What the condition's keys hold now, for a message: `gameState is "Start"`.
    std::string Describe(const nlohmann::json& state) const;
    const std::string& Text() const { return m_text; }
    const std::vector<Term>& Terms() const { return m_terms; }

  private:
    std::string m_text;
    std::vector<Term> m_terms;
};

}  // namespace app
