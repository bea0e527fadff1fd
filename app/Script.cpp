/*
 * Turns the text of an input script into a list of typed commands, or into an error for the first
 * line that cannot be read. LoadScript reads a file and hands its text to ParseScript, which
 * strips comments, skips blank lines and sends the rest to ParseCommand. That picks a parser by
 * the first word: some work on the split words alone, others go back to the raw line because their
 * argument may hold spaces. The number and point readers return an empty optional for a bad word,
 * which the command parsers turn into a usage message.
 */
#include "app/Script.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {
namespace {

using engine::Fail;
using engine::Result;

bool IsSpace(char c) {
    // isspace takes the value of an unsigned char or EOF. A plain char can be negative for bytes
    // above 127, as in UTF-8 text, and passing that on is undefined behaviour.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Returns a view into the same characters, so the result lasts no longer than the text it was cut
// from.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A `#` at the start of a word, outside double quotes, starts a comment.
std::string_view StripComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '\\') {
            // Inside quotes a backslash takes the next character with it, so an escaped quote does
            // not end the string and a # after it still belongs to the value.
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '#' && (i == 0 || IsSpace(line[i - 1]))) {
            // In 'remote title "a #1" # note' the first # is quoted and the second follows a
            // space, so 'remote title "a #1"' is left. In 'a#b' nothing is cut.
            return Trim(line.substr(0, i));
        }
    }
    return Trim(line);
}

// Splits at runs of white space and knows nothing of quotes, so a JSON string with a space in it
// becomes several words. The views point into the caller's text.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        // White space at the end leaves start at the end of the text; without this check an empty
        // word would be added.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The text after the first `count` words.
std::string_view AfterWords(std::string_view text, std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) {
        text = Trim(text);
        std::size_t end = 0;
        while (end < text.size() && !IsSpace(text[end])) ++end;
        // With 'remote k [1, 2]' and a count of 2, the first round drops 'remote', the second 'k',
        // and '[1, 2]' comes back with its space. Once the text runs out, further rounds remove
        // nothing and the result is empty.
        text.remove_prefix(end);
    }
    return Trim(text);
}

// Beyond this a time, a count or a position is a typing slip, and frame arithmetic would overflow.
constexpr double kLargestNumber = 1e7;

// Floats are read as floats straight away, so a recorded position comes back bit for bit.
template <typename T>
std::optional<T> FiniteNumber(std::string_view word) {
    T value = 0;
    const auto [last, status] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so '1.5s' is refused by the end
    // check. It also reads 'inf' and 'nan' as values, hence the isfinite test.
    if (status != std::errc() || last != word.data() + word.size() || !std::isfinite(value) ||
        std::abs(value) > kLargestNumber)
        return std::nullopt;
    return value;
}

std::optional<double> Number(std::string_view word) {
    return FiniteNumber<double>(word);
}

std::optional<float> FloatNumber(std::string_view word) {
    return FiniteNumber<float>(word);
}

// Zero is allowed: a wait of 0 lets no frame pass, and a drag of 0 is a tap.
std::optional<double> Seconds(std::string_view word) {
    const auto value = Number(word);
    if (!value || *value < 0.0) return std::nullopt;
    return value;
}

// Takes whole numbers only: '2.5' stops at the point and fails the end check. A number too large
// for 64 bits is reported through status.
std::optional<std::int64_t> Count(std::string_view word) {
    std::int64_t value = 0;
    const auto [last, status] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (status != std::errc() || last != word.data() + word.size() || value < 0 ||
        static_cast<double>(value) > kLargestNumber)
        return std::nullopt;
    return value;
}

std::optional<glm::vec2> Point(std::string_view x, std::string_view y) {
    const auto px = FloatNumber(x);
    const auto py = FloatNumber(y);
    if (!px || !py) return std::nullopt;
    return glm::vec2(*px, *py);
}

// Works byte by byte, through unsigned char for the same reason as IsSpace. It makes 'left shift'
// into 'LEFT SHIFT', so a script may write key names in either case.
std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

std::optional<RewardedAdOutcome> RewardedOutcome(std::string_view word) {
    if (word == "finished") return RewardedAdOutcome::Finished;
    if (word == "skipped") return RewardedAdOutcome::Skipped;
    if (word == "failed") return RewardedAdOutcome::Failed;
    if (word == "unavailable") return RewardedAdOutcome::Unavailable;
    return std::nullopt;
}

// An unknown outcome, a wrong word count or another kind of ad falls through to the one usage
// message at the end.
Result<ScriptCommand> ParseAds(const std::vector<std::string_view>& words) {
    if (words.size() == 3 && words[1] == "rewarded") {
        if (const auto outcome = RewardedOutcome(words[2])) return script::RewardedAd{*outcome};
    } else if (words.size() == 3 && words[1] == "interstitial") {
        if (words[2] == "ready" || words[2] == "notready") return script::InterstitialAd{words[2] == "ready"};
    }
    return Fail(
        "expected 'ads rewarded finished|skipped|failed|unavailable' or 'ads interstitial ready|notready'");
}

Result<ScriptCommand> ParseUntil(std::string_view line, const std::vector<std::string_view>& words) {
    // Three words are the least that can hold the command, a condition and a timeout; with fewer,
    // the last word is not tried as a timeout.
    const auto timeout = words.size() >= 3 ? Seconds(words.back()) : std::nullopt;
    if (!timeout) return Fail("expected 'until KEY OP VALUE [&& ...] TIMEOUT_SECONDS'");
    const std::string_view body = AfterWords(line, 1);
    // The body ends with the timeout, so cutting that word's length leaves the condition: 'a > 3
    // 10' has 8 characters, minus 2 for '10' gives 'a > 3 ', trimmed to 'a > 3'.
    const std::string_view expression = Trim(body.substr(0, body.size() - words.back().size()));
    auto condition = StateCondition::Parse(expression);
    if (!condition) return Fail(fmt::format("bad condition '{}': {}", expression, condition.Error()));
    return script::Until{std::move(*condition), *timeout};
}

Result<ScriptCommand> ParseRemote(std::string_view line, const std::vector<std::string_view>& words) {
    if (words.size() < 3) return Fail("expected 'remote KEY JSON_VALUE'");
    // The value is the whole rest of the line after the key, so objects and strings may hold
    // spaces.
    auto value = engine::ParseJson(AfterWords(line, 2));
    if (!value) return Fail(fmt::format("the value {}; expected 'remote KEY JSON_VALUE'", value.Error()));
    return script::Remote{std::string(words[1]), std::move(*value)};
}

Result<ScriptCommand> ParseScreenshot(const std::vector<std::string_view>& words) {
    if (words.size() != 2 || words[1].find('/') != std::string_view::npos)
        return Fail("expected 'screenshot NAME', a file name without folders");
    std::string file(words[1]);
    // The extension is compared exactly: 'menu' becomes 'menu.png', 'v1.2' becomes 'v1.2.png', and
    // 'menu.png' stays as it is.
    if (std::filesystem::path(file).extension() != ".png") file += ".png";
    return script::Screenshot{std::move(file)};
}

// The commands whose arguments are plain words.
Result<ScriptCommand> ParseSimple(const std::vector<std::string_view>& words) {
    const std::string_view name = words[0];
    const std::size_t args = words.size() - 1;
    const auto usage = [](std::string_view text) -> Result<ScriptCommand> {
        return Fail(fmt::format("expected '{}'", text));
    };
    if (name == "wait") {
        // The argument is read only when the count is right, which keeps words[1] within the
        // vector. A wrong count and a bad word both leave the optional empty and so give the same
        // usage message.
        const auto seconds = args == 1 ? Seconds(words[1]) : std::nullopt;
        return seconds ? Result<ScriptCommand>(script::Wait{*seconds}) : usage("wait SECONDS");
    }
    if (name == "frames") {
        const auto count = args == 1 ? Count(words[1]) : std::nullopt;
        return count ? Result<ScriptCommand>(script::Frames{*count}) : usage("frames N");
    }
    if (name == "press" || name == "move" || name == "tap") {
        const auto point = args == 2 ? Point(words[1], words[2]) : std::nullopt;
        if (!point) return usage(fmt::format("{} X Y", name));
        if (name == "press") return script::Press{*point};
        if (name == "move") return script::Move{*point};
        // A tap starts and ends at one point and takes no time; the player sends its release on
        // the frame after the press.
        return script::Drag{*point, *point, 0.0};
    }
    if (name == "release") {
        // No position at all is valid, but a lone number is not: it leaves point empty and gives
        // the usage message.
        if (args == 0) return script::Release{};
        const auto point = args == 2 ? Point(words[1], words[2]) : std::nullopt;
        return point ? Result<ScriptCommand>(script::Release{*point}) : usage("release [X Y]");
    }
    if (name == "step") {
        const auto seconds = args == 1 ? FloatNumber(words[1]) : std::nullopt;
        // Unlike the time of a wait, a frame time of 0 is refused.
        if (!seconds || *seconds <= 0.0f) return usage("step SECONDS, above 0");
        return script::Step{*seconds};
    }
    if (name == "drag") {
        const auto from = args == 5 ? Point(words[1], words[2]) : std::nullopt;
        const auto to = args == 5 ? Point(words[3], words[4]) : std::nullopt;
        const auto seconds = args == 5 ? Seconds(words[5]) : std::nullopt;
        if (!from || !to || !seconds) return usage("drag X0 Y0 X1 Y1 SECONDS");
        return script::Drag{*from, *to, *seconds};
    }
    if (name == "click") {
        return args == 1 ? Result<ScriptCommand>(script::Click{std::string(words[1])})
                         : usage("click WIDGET_NAME");
    }
    if (name == "key") {
        return args == 1 ? Result<ScriptCommand>(script::Key{Upper(words[1])}) : usage("key NAME");
    }
    if (name == "focus") {
        if (args == 1 && (words[1] == "lost" || words[1] == "gained"))
            return script::Focus{words[1] == "gained"};
        return usage("focus lost|gained");
    }
    if (name == "dump") {
        return args == 1 ? Result<ScriptCommand>(script::Dump{std::string(words[1])}) : usage("dump FILE");
    }
    // ParseCommand sends each name it does not handle itself to this function, so a misspelt
    // command ends here.
    return Fail(fmt::format("unknown command '{}'", name));
}

// Key names may hold spaces ("LEFT SHIFT"), so the name is the rest of the line.
Result<ScriptCommand> ParseKeyChange(std::string_view line, const std::vector<std::string_view>& words) {
    if (words.size() < 2) return Fail(fmt::format("expected '{} NAME'", words[0]));
    // Spaces inside the name are kept as written, so two in a row make a different name.
    return script::KeyChange{Upper(AfterWords(line, 1)), words[0] == "keydown"};
}

// Needs a line with at least one word, as words[0] is read unchecked; ParseScript skips the empty
// ones first.
Result<ScriptCommand> ParseCommand(std::string_view line) {
    const auto words = SplitWords(line);
    const std::string_view name = words[0];
    if (name == "keydown" || name == "keyup") return ParseKeyChange(line, words);
    if (name == "until") return ParseUntil(line, words);
    if (name == "remote") return ParseRemote(line, words);
    if (name == "ads") return ParseAds(words);
    if (name == "screenshot") return ParseScreenshot(words);
    return ParseSimple(words);
}

}  // namespace

// The pointer leads into lines, so it holds only while that vector is left unchanged. Null when no
// line takes a screenshot.
const ScriptLine* Script::FirstNeedingRendering() const {
    const auto found = std::find_if(lines.begin(), lines.end(), [](const ScriptLine& line) {
        return std::holds_alternative<script::Screenshot>(line.command);
    });
    return found == lines.end() ? nullptr : &*found;
}

Result<Script> ParseScript(std::string_view text) {
    Script parsed;
    std::istringstream stream{std::string(text)};
    std::string raw;
    // The number goes up for blank and comment lines too, so messages match the line an editor
    // shows.
    for (int number = 1; std::getline(stream, raw); ++number) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string_view line = StripComment(raw);
        if (line.empty()) continue;
        auto command = ParseCommand(line);
        // The first bad line ends the parse, and the commands read before it are dropped.
        if (!command)
            return Fail(fmt::format("line {} '{}': {}", number, engine::Log::Quote(Trim(raw)),
                                    engine::Log::Quote(command.Error())));
        // line is a view into raw, which the next getline overwrites, so its text is copied. The
        // comment is already gone from it.
        parsed.lines.push_back({number, std::string(line), std::move(*command)});
    }
    return parsed;
}

Result<Script> LoadScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return Fail(fmt::format("cannot read {}", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives a script with no lines, which is not an error.
    auto parsed = ParseScript(text.str());
    if (!parsed) return Fail(fmt::format("{} {}", file.string(), parsed.Error()));
    return parsed;
}

}  // namespace app
