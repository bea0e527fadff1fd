#include "engine/core/JsonFile.h"

#include <spdlog/fmt/fmt.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Walks the document without building it and stops at the first level too deep.
class DepthCheck final : public nlohmann::json_sax<nlohmann::json> {
  public:
    bool tooDeep = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool Enter() {
        tooDeep = ++m_depth > kMaxJsonDepth;
        return !tooDeep;
    }
    bool Leave() {
        --m_depth;
        return true;
    }

    int m_depth = 0;
};

}  // namespace

Result<nlohmann::json> ParseJson(std::string_view text) {
    DepthCheck check;
    if (!nlohmann::json::sax_parse(text, &check)) {
        if (check.tooDeep) return Fail(fmt::format("nests deeper than {} levels", kMaxJsonDepth));
        return Fail("is not valid JSON");
    }
    return nlohmann::json::parse(text, nullptr, false);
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
