/*
 * Searches the object tree by name and turns remote text into clean strings, numbers and lists.
 * The list functions build on each other: the text is split first, then each piece goes through
 * ParseInt32, and failure travels up as an empty optional. White space is handled in two ways:
 * RemoveWhitespace decodes UTF-8 and drops Unicode blanks anywhere, while the number parsers trim
 * only ASCII blanks at both ends.
 */
#include "game/core/Extensions.h"

#include "engine/core/SceneObject.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

bool IsUnicodeWhitespace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Length of the UTF-8 sequence at `s`, and its code point; a broken byte counts as one.
std::size_t DecodeUtf8(std::string_view s, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    // The leading one bits give the length: 110 means 2 bytes, 1110 means 3 and 11110 means 4. A
    // stray continuation byte gets 0.
    std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || len > s.size()) {
        out = 0xFFFD;
        return 1;
    }
    // The mask strips the length bits. For E2 80 89, 0x0F leaves 2, and the two loop steps give
    // 0x80 and then 0x2009, a thin space.
    out = len == 1 ? b0 : (b0 & (0x7F >> len));
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b >> 6) != 0x2) {
            // U+FFFD is not white space, so RemoveWhitespace keeps the broken byte as it was.
            out = 0xFFFD;
            return 1;
        }
        out = (out << 6) | (b & 0x3F);
    }
    return len;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

engine::Transform* Extensions::FindChildByRecursion(engine::Transform* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform& child = parent->GetChild(i);
        if (child.Object().Name() != name) continue;
        if (child.Object().ActiveInHierarchy()) return &child;
        break;  // only the first child of that name counts at this level
    }
    // Descends only after all direct children were tried, so a direct match beats a deeper one
    // under an earlier sibling.
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform* found = FindChildByRecursion(&parent->GetChild(i), name);
        if (found && found->Object().ActiveInHierarchy()) return found;
    }
    return nullptr;
}

std::string Extensions::RemoveWhitespace(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    while (!input.empty()) {
        char32_t c = 0;
        const std::size_t len = DecodeUtf8(input, c);
        if (!IsUnicodeWhitespace(c)) out.append(input.substr(0, len));
        input.remove_prefix(len);
    }
    return out;
}

std::optional<int> ParseInt32(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars takes a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12x"; 2147483648 fails with a range error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = TrimBlanks(text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the finite check refuses.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string> SplitRemoteStringToString(std::string_view remoteString, char splitChar) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = remoteString.find(splitChar, start);
        // "1,,2" gives "1", "" and "2"; an empty text gives one empty piece, which
        // SplitRemoteStringToInt then refuses.
        pieces.emplace_back(
            remoteString.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

std::optional<std::vector<int>> SplitRemoteStringToInt(std::string_view remoteString, char splitChar) {
    std::vector<int> numbers;
    for (const std::string& piece : SplitRemoteStringToString(remoteString, splitChar)) {
        const std::optional<int> n = ParseInt32(piece);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

}  // namespace game
