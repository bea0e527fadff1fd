#include "engine/core/JsonFile.h"

#include <spdlog/fmt/fmt.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Builds the document as the parser reads it, and stops at the first level too deep, so a hostile
// file is refused in the same single pass that builds a good one.
class BoundedBuilder final : public nlohmann::json_sax<nlohmann::json> {
  public:
    nlohmann::json root;
    bool tooDeep = false;

    bool null() override { return Put(nullptr) != nullptr; }
    bool boolean(bool value) override { return Put(value) != nullptr; }
    bool number_integer(number_integer_t value) override { return Put(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) override { return Put(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) override { return Put(value) != nullptr; }
    bool string(string_t& value) override { return Put(std::move(value)) != nullptr; }
    bool binary(binary_t& value) override { return Put(nlohmann::json::binary(std::move(value))) != nullptr; }
    bool start_object(std::size_t) override { return Enter(nlohmann::json::object()); }
    bool key(string_t& name) override {
        // A repeated key keeps its last value, as the library's own parse does.
        m_keySlot = &(*m_open.back())[std::move(name)];
        return true;
    }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(nlohmann::json::array()); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // Where the value goes: the root, the end of the open array, or the open object's last key.
    template <typename Value>
    nlohmann::json* Put(Value&& value) {
        if (m_open.empty()) {
            root = std::forward<Value>(value);
            return &root;
        }
        nlohmann::json& into = *m_open.back();
        if (into.is_array()) {
            into.emplace_back(std::forward<Value>(value));
            return &into.back();
        }
        *m_keySlot = std::forward<Value>(value);
        return m_keySlot;
    }
    bool Enter(nlohmann::json container) {
        tooDeep = static_cast<int>(m_open.size()) + 1 > kMaxJsonDepth;
        if (tooDeep) return false;
        // An open container's slot stays put: nothing is added beside it until it closes.
        m_open.push_back(Put(std::move(container)));
        return true;
    }
    bool Leave() {
        m_open.pop_back();
        return true;
    }

    std::vector<nlohmann::json*> m_open;
    nlohmann::json* m_keySlot = nullptr;
};

}  // namespace

Result<nlohmann::json> ParseJson(std::string_view text) {
    BoundedBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) {
        if (builder.tooDeep) return Fail(fmt::format("nests deeper than {} levels", kMaxJsonDepth));
        return Fail("is not valid JSON");
    }
    return std::move(builder.root);
}

Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(fmt::format("'{}' cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = ParseJson(text.str());
    if (!parsed) return Fail(fmt::format("'{}' {}", file.string(), parsed.Error()));
    return parsed;
}

}  // namespace engine
