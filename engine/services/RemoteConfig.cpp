/*
 * Holds remote values as JSON and converts them only when a getter reads them. Set, Replace,
 * LoadFile and Declare all store through Admit, which checks a value against its key's declaration
 * if there is one. The getters don't consult the declarations: they convert what is stored or
 * return the caller's fallback. Declarations may come before or after the values, since Declare
 * passes the held values through Admit again.
 */
#include "engine/services/RemoteConfig.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

// A value that is not a string comes back as its JSON text, so a stored 3 reads as "3" and true as
// "true"; null counts as absent.
std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (it->second.is_string()) return it->second.get<std::string>();
    return it->second.is_null() ? fallback : it->second.dump();
}

int RemoteConfig::GetInt(const std::string& key, int fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    const auto& v = it->second;
    if (v.is_number_integer()) {
        const auto wide = v.get<long long>();
        // Checked in the wider type before narrowing: 3000000000 fails here, matches no later
        // branch and gives the fallback instead of a wrapped number.
        if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
            return static_cast<int>(wide);
        }
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The cast drops the fraction, so 2.9 reads as 2 and -2.9 as -2. The bound comes first
        // because casting a double that int cannot hold is undefined.
        if (std::isfinite(d) && std::abs(d) < 2147483647.0) return static_cast<int>(d);
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        int parsed = 0;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), parsed);
        // The whole text must be the number: "12" gives 12, while "12px", "1.5" and an empty text
        // give the fallback.
        if (error == std::errc() && end == s.data() + s.size()) return parsed;
    }
    return fallback;
}

bool RemoteConfig::GetBool(const std::string& key, bool fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    const auto& v = it->second;
    if (v.is_boolean()) return v.get<bool>();
    // Any integer but zero is true here, so an undeclared key holding 2 reads as true, whereas a
    // key declared Bool refuses 2 in Admit.
    if (v.is_number_integer()) return v.get<long long>() != 0;
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "true" || s == "True" || s == "1") return true;
        if (s == "false" || s == "False" || s == "0") return false;
    }
    return fallback;
}

float RemoteConfig::GetFloat(const std::string& key, float fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    const auto& v = it->second;
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? static_cast<float>(d) : fallback;
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        float parsed = 0.0f;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), parsed);
        // from_chars also accepts "inf" and "nan", hence the finite check after a successful
        // parse.
        if (error == std::errc() && end == s.data() + s.size() && std::isfinite(parsed)) return parsed;
    }
    return fallback;
}

void RemoteConfig::Set(const std::string& key, nlohmann::json value) {
    Admit(key, std::move(value));
}

// Declarations accumulate: a key declared again takes the new declaration, and keys missing from
// `keys` keep theirs.
void RemoteConfig::Declare(const std::vector<RemoteKeyDeclaration>& keys) {
    for (const RemoteKeyDeclaration& declaration : keys)
        m_declared.insert_or_assign(declaration.key, declaration);
    // Admit inserts into and erases from m_values, so the held values are moved out first rather
    // than changed during the loop. A moved-from map has unspecified contents, hence the clear.
    auto held = std::move(m_values);
    m_values.clear();
    for (auto& [key, value] : held) Admit(key, std::move(value));
}

void RemoteConfig::Admit(const std::string& key, nlohmann::json value) {
    auto declaration = m_declared.find(key);
    if (declaration == m_declared.end()) {
        m_values[key] = std::move(value);
        return;
    }
    if (auto conformed = ConformRemoteValue(declaration->second, value)) {
        // The conformed value is stored, not the one received: "5" for an Int key is held as the
        // number 5.
        m_values[key] = std::move(*conformed);
        return;
    }
    Log::Error("{}", RemoteValueComplaint(declaration->second, value));
    // A refused value also removes the one held before it, so the getters return their caller's
    // fallback rather than an outdated value.
    m_values.erase(key);
}

Result<void> RemoteConfig::Replace(const nlohmann::json& values) {
    // Tested before the clear, so a refused document changes nothing. After it, keys absent from
    // `values` are gone.
    if (!values.is_object()) return Fail("not a JSON object");
    m_values.clear();
    for (const auto& [key, value] : values.items()) Admit(key, value);
    return {};
}

Result<void> RemoteConfig::LoadFile(const std::filesystem::path& file) {
    const auto parsed = ReadJsonFile(file);
    if (!parsed) return Fail(fmt::format("Remote config {}; keeping the values in force", parsed.Error()));
    // Replace's error is worded to follow "is" in this message: "is not a JSON object".
    if (auto replaced = Replace(*parsed); !replaced) {
        return Fail(fmt::format("Remote config '{}' is {}; keeping the values in force", file.string(),
                                replaced.Error()));
    }
    return {};
}

}  // namespace engine
