/*
 * Decides whether a received JSON value fits a declared key and turns it into the key's own type.
 * ConformRemoteValue reads numbers through NumberOf and flags through FlagOf, then applies the
 * declared range to all types but Bool. RemoteValueComplaint words the refusal from the same
 * declaration, so the type and limits it names are those that were tested.
 */
#include "engine/services/RemoteKeyDeclaration.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Numbers and texts that are a number from end to end pass: "2.5" gives 2.5, "2.5x" and an empty
// text give nothing. A JSON true is not taken as 1.
std::optional<double> NumberOf(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const auto& s = value.get_ref<const std::string&>();
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return parsed;
}

std::optional<bool> FlagOf(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        // Only 0 and 1 count as flags; a 2 is refused rather than read as true.
        if (n == 0 || n == 1) return n == 1;
        return std::nullopt;
    }
    if (!value.is_string()) return std::nullopt;
    const auto& s = value.get_ref<const std::string&>();
    if (s == "true" || s == "True" || s == "1") return true;
    if (s == "false" || s == "False" || s == "0") return false;
    return std::nullopt;
}

// Both ends are included. With min and max left at 0 only 0 passes, which for a text means only an
// empty one. The finite test refuses "nan" and "inf", which NumberOf can parse.
bool InRange(const RemoteKeyDeclaration& declaration, double x) {
    return std::isfinite(x) && x >= declaration.min && x <= declaration.max;
}

// The phrases complete "is not ..." in the complaint, so they carry their own article.
const char* TypeName(RemoteType type) {
    switch (type) {
        case RemoteType::Bool:
            return "true or false";
        case RemoteType::Int:
            return "a whole number";
        case RemoteType::Float:
            return "a number";
        case RemoteType::String:
            return "a text";
    }
    return "";
}

}  // namespace

std::optional<nlohmann::json> ConformRemoteValue(const RemoteKeyDeclaration& declaration,
                                                 const nlohmann::json& value) {
    switch (declaration.type) {
        case RemoteType::Bool:
            if (auto flag = FlagOf(value)) return nlohmann::json(*flag);
            return std::nullopt;
        case RemoteType::Int: {
            const auto x = NumberOf(value);
            // A whole number may arrive as 3, 3.0 or "3" and is stored as 3; 2.5 is refused, not
            // rounded. The range test precedes the cast, so a declared range must itself lie
            // within int.
            if (!x || !InRange(declaration, *x) || std::trunc(*x) != *x) return std::nullopt;
            return nlohmann::json(static_cast<int>(*x));
        }
        case RemoteType::Float: {
            const auto x = NumberOf(value);
            // The range is tested on the double, before narrowing to float can round it.
            if (!x || !InRange(declaration, *x)) return std::nullopt;
            return nlohmann::json(static_cast<float>(*x));
        }
        case RemoteType::String: {
            // A service may send a list of one number as that number.
            if (!value.is_string() && !value.is_number()) return std::nullopt;
            std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            // The length is counted in bytes of UTF-8, so "é" counts as 2; a number is measured by
            // its JSON text, 12 as 2.
            if (!InRange(declaration, static_cast<double>(text.size()))) return std::nullopt;
            return nlohmann::json(std::move(text));
        }
    }
    return std::nullopt;
}

std::string RemoteValueComplaint(const RemoteKeyDeclaration& declaration, const nlohmann::json& value) {
    // dump throws on invalid UTF-8 by default; the replace handler substitutes the bad bytes, so a
    // malformed value can still be reported.
    const std::string shown =
        Log::Quote(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    const std::string fallback = declaration.fallback.dump();
    if (declaration.type == RemoteType::Bool) {
        return fmt::format("Remote value \"{}\" = {} is not {}; the default {} applies", declaration.key,
                           shown, TypeName(declaration.type), fallback);
    }
    // For a text the limits are lengths, giving "is not a text of length within [1, 10]".
    const char* measure = declaration.type == RemoteType::String ? " of length" : "";
    return fmt::format("Remote value \"{}\" = {} is not {}{} within [{}, {}]; the default {} applies",
                       declaration.key, shown, TypeName(declaration.type), measure, declaration.min,
                       declaration.max, fallback);
}

}  // namespace engine
