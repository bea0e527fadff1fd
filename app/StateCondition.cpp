/*
 * Reads a condition from text and tests it against a JSON state. Parse has Lex cut the text into
 * tokens, takes them three at a time with an && between groups, and stores each group as a Term
 * with its path split and its value typed, so a test never goes back to the text. Holds and
 * Describe look keys up through Resolve, which points into the caller's JSON instead of copying
 * it. Bad text gives a failed Result, while a key the state lacks is an ordinary outcome.
 */
#include "app/StateCondition.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace app {
namespace {

// A Quoted token's text has lost its quotes, so only the kind tells the string "5" from the number
// 5.
struct Token {
    enum class Kind { Word, Quoted, Operator, And };
    Kind kind = Kind::Word;
    std::string text;
};

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsOperatorChar(char c) {
    return c == '=' || c == '!' || c == '<' || c == '>';
}

bool StartsAnd(std::string_view text, std::size_t i) {
    return text.substr(i, 2) == "&&";
}

engine::Result<std::vector<Token>> Lex(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsSpace(c)) {
            ++i;
        } else if (c == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) return engine::Fail("a quote is not closed");
            tokens.push_back({Token::Kind::Quoted, std::string(text.substr(i + 1, close - i - 1))});
            i = close + 1;
        } else if (StartsAnd(text, i)) {
            tokens.push_back({Token::Kind::And, "&&"});
            i += 2;
        } else if (IsOperatorChar(c)) {
            // = and ! count only with a = behind them, while < and > also stand alone: a<=3 gives
            // <=, and a=3 fails.
            const bool twoChars = i + 1 < text.size() && text[i + 1] == '=';
            if (!twoChars && c != '<' && c != '>')
                return engine::Fail(fmt::format("'{}' is not an operator", c));
            tokens.push_back({Token::Kind::Operator, std::string(text.substr(i, twoChars ? 2 : 1))});
            i += twoChars ? 2 : 1;
        } else {
            const std::size_t start = i;
            // The branches above took every character that stops this loop, so a word is never
            // empty and the outer loop moves on. A single & stays in the word.
            while (i < text.size() && !IsSpace(text[i]) && !IsOperatorChar(text[i]) && text[i] != '"' &&
                   !StartsAnd(text, i)) {
                ++i;
            }
            tokens.push_back({Token::Kind::Word, std::string(text.substr(start, i - start))});
        }
    }
    return tokens;
}

StateCondition::Op OperatorFrom(const std::string& text) {
    using Op = StateCondition::Op;
    if (text == "==") return Op::Equal;
    if (text == "!=") return Op::NotEqual;
    if (text == "<") return Op::Less;
    if (text == "<=") return Op::LessEqual;
    if (text == ">") return Op::Greater;
    // Lex makes just six operator spellings, so what is left here is >=.
    return Op::GreaterEqual;
}

bool IsOrdering(StateCondition::Op op) {
    return op != StateCondition::Op::Equal && op != StateCondition::Op::NotEqual;
}

// A path has at least one segment and none is empty: "a.b" gives a and b, while "a." leaves an
// empty last segment and is refused.
std::optional<std::vector<std::string>> SplitKey(const std::string& key) {
    std::vector<std::string> path;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = std::min(key.find('.', start), key.size());
        std::string segment = key.substr(start, dot - start);
        const bool valid = !segment.empty() && std::all_of(segment.begin(), segment.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
        if (!valid) return std::nullopt;
        path.push_back(std::move(segment));
        if (dot == key.size()) return path;
        start = dot + 1;
    }
}

nlohmann::json ValueFrom(const Token& token) {
    if (token.kind == Token::Kind::Quoted) return token.text;
    if (token.text == "true") return true;
    if (token.text == "false") return false;
    double number = 0.0;
    const char* end = token.text.data() + token.text.size();
    const auto [last, status] = std::from_chars(token.text.data(), end, number);
    // The whole word must be a number, so 3abc stays a string. from_chars also reads inf and nan,
    // which the finite test leaves as strings.
    if (status == std::errc() && last == end && std::isfinite(number)) return number;
    return token.text;
}

const nlohmann::json* Resolve(const nlohmann::json& state, const std::vector<std::string>& path) {
    const nlohmann::json* node = &state;
    for (const std::string& segment : path) {
        if (node->is_object()) {
            const auto found = node->find(segment);
            if (found == node->end()) return nullptr;
            node = &*found;
        } else if (node->is_array()) {
            // An array takes its segment as a decimal index: in characters.0.money the 0 picks the
            // first element. An index at or past the size counts as missing.
            std::size_t index = 0;
            const char* end = segment.data() + segment.size();
            const auto [last, status] = std::from_chars(segment.data(), end, index);
            if (status != std::errc() || last != end || index >= node->size()) return nullptr;
            node = &(*node)[index];
        } else {
            return nullptr;
        }
    }
    return node;
}

template <typename T>
bool Compare(const T& actual, StateCondition::Op op, const T& expected) {
    using Op = StateCondition::Op;
    switch (op) {
        case Op::Equal:
            return actual == expected;
        case Op::NotEqual:
            return actual != expected;
        case Op::Less:
            return actual < expected;
        case Op::LessEqual:
            return actual <= expected;
        case Op::Greater:
            return actual > expected;
        case Op::GreaterEqual:
            return actual >= expected;
    }
    return false;
}

bool TermHolds(const StateCondition::Term& term, const nlohmann::json& state) {
    const nlohmann::json* actual = Resolve(state, term.path);
    // Comes before the operator is looked at, so a missing key fails even a != term.
    if (!actual) return false;
    // A parsed number is a double while the state may hold an integer, which is another JSON type.
    // Comparing both as doubles lets 3 match 3.0 before the type test below can part them.
    if (term.value.is_number() && actual->is_number()) {
        return Compare(actual->get<double>(), term.op, term.value.get<double>());
    }
    // Values of different kinds are never equal and have no order.
    if (actual->type() != term.value.type()) return term.op == StateCondition::Op::NotEqual;
    // Two strings or two booleans get here, and only with == or !=, since Parse lets no ordering
    // through without a number.
    return Compare(*actual, term.op, term.value);
}

}  // namespace

engine::Result<StateCondition> StateCondition::Parse(std::string_view text) {
    const auto lexed = Lex(text);
    if (!lexed) return engine::Fail(lexed.Error());
    const std::vector<Token>& tokens = *lexed;

    StateCondition condition;
    condition.m_text = std::string(text);
    std::size_t i = 0;
    while (true) {
        // The size test comes first and guards the three reads after it. It also refuses empty
        // text and a trailing &&, so a parsed condition has at least one term.
        if (i + 3 > tokens.size() || tokens[i].kind != Token::Kind::Word ||
            tokens[i + 1].kind != Token::Kind::Operator ||
            (tokens[i + 2].kind != Token::Kind::Word && tokens[i + 2].kind != Token::Kind::Quoted))
            return engine::Fail("expected KEY OP VALUE");
        Term term;
        term.key = tokens[i].text;
        auto path = SplitKey(term.key);
        if (!path) return engine::Fail(fmt::format("'{}' is not a dotted key", term.key));
        term.path = std::move(*path);
        term.op = OperatorFrom(tokens[i + 1].text);
        term.value = ValueFrom(tokens[i + 2]);
        if (IsOrdering(term.op) && !term.value.is_number())
            return engine::Fail(
                fmt::format("'{}' needs a number, not '{}'", tokens[i + 1].text, tokens[i + 2].text));
        condition.m_terms.push_back(std::move(term));
        i += 3;
        if (i == tokens.size()) return condition;
        if (tokens[i].kind != Token::Kind::And)
            return engine::Fail(fmt::format("expected && before '{}'", tokens[i].text));
        ++i;
    }
}

bool StateCondition::Holds(const nlohmann::json& state) const {
    return std::all_of(m_terms.begin(), m_terms.end(),
                       [&](const Term& term) { return TermHolds(term, state); });
}

// Keys keep the order in which they first appear: a.x == 1 && b == 2 && a.y == 3 gives a, then b.
std::vector<std::string> StateCondition::TopLevelKeys() const {
    std::vector<std::string> keys;
    for (const Term& term : m_terms) {
        if (std::find(keys.begin(), keys.end(), term.path.front()) == keys.end()) {
            keys.push_back(term.path.front());
        }
    }
    return keys;
}

// Takes the terms in order, whether they hold or not; a key used in two terms is named twice.
std::string StateCondition::Describe(const nlohmann::json& state) const {
    std::string text;
    for (const Term& term : m_terms) {
        if (!text.empty()) text += ", ";
        const nlohmann::json* actual = Resolve(state, term.path);
        text += actual ? fmt::format("{} is {}", term.key, actual->dump())
                       : fmt::format("{} is missing", term.key);
    }
    return text;
}

}  // namespace app
