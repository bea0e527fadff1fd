/*
 * Turns the text of a level description into a LevelDescription, or into a list of error messages
 * when anything in it is wrong. Run cuts the text into lines and words, and Statement picks a
 * handler by the first word. The handlers check their words and either add to the shared m_level
 * or record a message in m_errors. A bad line does not stop the parse, so one run can report
 * faults on many lines, but a single error is enough to withhold the level. Order matters in two
 * places: `level` comes first, and `road none` excludes road pieces whichever comes first.
 */
#include "tools/levelgen/DescriptionParser.h"

#include "tools/levelgen/ObjectKinds.h"

#include <spdlog/fmt/fmt.h>

#include <charconv>
#include <cmath>

namespace levelgen {
namespace {

// Limits the distances in one row, and so also ends the loop for a tiny step. Lanes multiply
// afterwards: 200 distances over 3 lanes make 600 placements.
constexpr int kMaxObjectsPerStatement = 200;

// The words are views into the caller's text and must not outlive it. Counting '\r' as a blank
// lets files with CRLF line ends parse like others. Runs of blanks give no empty words, so
// words[0] exists whenever the result is not empty.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Unlike SplitWords this keeps empty parts: "1,,2" gives "1", "" and "2", and an empty text gives
// one empty part. Callers rely on that when they read part 0 without a check.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The end of the text closes the last part; testing it first keeps text[i] from being read
        // past the end.
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Whole-token numbers only: "12x" or "" are not numbers.
std::optional<float> ParseFloat(std::string_view text) {
    // std::from_chars rejects a leading '+', so it is dropped here to let "+3.5" through.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", which would slip through later range comparisons, hence
    // the isfinite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A number outside the range of int comes back as an error and not as a wrapped value. "2.5" gives
// nothing too, because the parse stops at the dot before the end of the token.
std::optional<int> ParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "A..B" as two parts, or nothing when the text has no "..".
std::optional<std::pair<std::string_view, std::string_view>> SplitRange(std::string_view text) {
    // Splits at the first "..", so "10..20..30" leaves "20..30" as the second part, which then
    // fails to parse as a number.
    std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) return std::nullopt;
    return std::pair{text.substr(0, dots), text.substr(dots + 2)};
}

// Good for one text only: Run moves m_level or m_errors out, which leaves the object spent.
class Parser {
  public:
    explicit Parser(const std::string& sourceName) { m_level.sourceName = sourceName; }

    Checked<LevelDescription> Run(std::string_view text) {
        int lineNumber = 0;
        for (std::string_view line : SplitAt(text, '\n')) {
            ++lineNumber;
            // The comment is cut off before the words are split, so a '#' ends the statement even
            // in the middle of a word. Line numbers still count blank and comment lines.
            if (std::size_t hash = line.find('#'); hash != std::string_view::npos)
                line = line.substr(0, hash);
            std::vector<std::string_view> words = SplitWords(line);
            if (!words.empty()) Statement(lineNumber, words);
        }
        if (!m_sawLevel) Error(0, "no `level <id>` line");
        if (m_level.hasRoad && m_level.road.empty())
            Error(0, "no road: give road pieces or `road none <length>`");
        if (!m_errors.empty()) return engine::Fail(std::move(m_errors));
        // m_level is a member, not a local, so without std::move it would be copied.
        return std::move(m_level);
    }

  private:
    // The message is formatted first and then passed as an argument to the outer format, so braces
    // in a quoted word are not read as placeholders. Returning void lets the handlers write
    // `return Error(...)`.
    template <typename... Args>
    void Error(int line, fmt::format_string<Args...> format, Args&&... args) {
        m_errors.push_back(fmt::format("{}:{}: {}", m_level.sourceName, line,
                                       fmt::format(format, std::forward<Args>(args)...)));
    }

    // Reports the fault itself, so a caller that gets nothing back only has to skip its work and
    // must not add a second message.
    std::optional<float> Positive(int line, std::string_view word, std::string_view what) {
        std::optional<float> value = ParseFloat(word);
        if (!value || *value <= 0.0f) {
            Error(line, "{} must be a positive number, not '{}'", what, word);
            return std::nullopt;
        }
        return value;
    }

    std::optional<float> NonNegative(int line, std::string_view word, std::string_view what) {
        std::optional<float> value = ParseFloat(word);
        if (!value || *value < 0.0f) {
            Error(line, "{} must be a number of at least 0, not '{}'", what, word);
            return std::nullopt;
        }
        return value;
    }

    // The count includes the keyword: `straight 40` is 2 words.
    bool Expect(int line, const std::vector<std::string_view>& words, std::size_t count,
                std::string_view usage) {
        if (words.size() == count) return true;
        Error(line, "expected `{}`", usage);
        return false;
    }

    void Statement(int line, const std::vector<std::string_view>& words) {
        std::string_view keyword = words[0];
        if (!m_sawLevel && keyword != "level") {
            Error(line, "the description must start with `level <id>`");
            // Setting the flag also means that a `level` line further down is refused by LevelLine
            // as not being first.
            m_sawLevel = true;  // one complaint is enough
        }
        if (keyword == "level") return LevelLine(line, words);
        if (keyword == "road") return RoadNone(line, words);
        if (keyword == "straight") return Straight(line, words);
        if (keyword == "bend") return Bend(line, words);
        if (keyword == "platforms") return Platforms(line, words);
        if (keyword == "space") return Space(line, words);
        if (keyword == "station") return Station(line, words);
        // From here the keyword is an object kind, alone or as kind:item. The fixed keywords above
        // are compared first, so a kind with the same name as one of them could not be reached.
        const std::vector<std::string_view> kindAndItem = SplitAt(keyword, ':');
        const ObjectKind* kind = FindObjectKind(kindAndItem[0]);
        if (!kind) return Error(line, "unknown statement or object kind '{}'", keyword);
        if (kindAndItem.size() == 1) return Objects(line, *kind, kind->prefabId, words);
        if (!kind->itemTemplate) return Error(line, "{} has no items to choose from", kind->name);
        // A malformed item, a negative one and a surplus part all end in the same message: "x",
        // "-2" and "3:4" after the colon each leave item below 0.
        const int item = kindAndItem.size() == 2 ? ParseInt(kindAndItem[1]).value_or(-1) : -1;
        if (item < 0) return Error(line, "'{}' names no item: {}:<item id>", keyword, kind->name);
        Objects(line, *kind, kind->itemTemplate(item), words);
    }

    void LevelLine(int line, const std::vector<std::string_view>& words) {
        if (m_sawLevel) return Error(line, "`level` must be the first line and appear once");
        // Set before the id is checked, so a bad id does not also bring up the "no level line"
        // error at the end.
        m_sawLevel = true;
        if (!Expect(line, words, 2, "level <id>")) return;
        std::optional<int> id = ParseInt(words[1]);
        if (!id || *id < 1)
            return Error(line, "level id must be a whole number of at least 1, not '{}'", words[1]);
        m_level.levelId = *id;
    }

    void RoadNone(int line, const std::vector<std::string_view>& words) {
        if (words.size() != 3 || words[1] != "none") return Error(line, "expected `road none <length>`");
        // hasRoad is already false when an earlier `road none` was accepted. AddPiece guards the
        // opposite order, so the two forms cannot mix.
        if (!m_level.road.empty() || !m_level.hasRoad) {
            return Error(line, "`road none` cannot be combined with road pieces or given twice");
        }
        if (auto length = Positive(line, words[2], "the length")) {
            m_level.hasRoad = false;
            m_level.straightLength = *length;
        }
    }

    void AddPiece(int line, float length, float turn) {
        if (!m_level.hasRoad) return Error(line, "a level with `road none` has no road pieces");
        // The line number travels with the piece so that LevelBuilder can point back at it.
        m_level.road.push_back({length, turn, line});
    }

    void Straight(int line, const std::vector<std::string_view>& words) {
        if (!Expect(line, words, 2, "straight <length>")) return;
        if (auto length = Positive(line, words[1], "the length")) AddPiece(line, *length, 0.0f);
    }

    void Bend(int line, const std::vector<std::string_view>& words) {
        if (!Expect(line, words, 4, "bend left|right <degrees> <length>")) return;
        // Zero stands for neither side. The side becomes the sign of the turn: `bend left 90 30`
        // adds a piece of length 30 with a turn of -90.
        float side = 0.0f;
        if (words[1] == "right") side = 1.0f;
        if (words[1] == "left") side = -1.0f;
        if (side == 0.0f) return Error(line, "a bend goes `left` or `right`, not '{}'", words[1]);
        std::optional<float> degrees = Positive(line, words[2], "the angle");
        if (degrees && *degrees > 180.0f) return Error(line, "a bend turns at most 180 degrees");
        std::optional<float> length = Positive(line, words[3], "the length");
        if (degrees && length) AddPiece(line, *length, side * *degrees);
    }

    void Platforms(int line, const std::vector<std::string_view>& words) {
        if (!Expect(line, words, 2, "platforms <spacing>")) return;
        // A repeated `platforms` line replaces the earlier spacing.
        if (auto spacing = Positive(line, words[1], "the spacing")) m_level.platformSpacing = *spacing;
    }

    void Space(int line, const std::vector<std::string_view>& words) {
        if (words.size() < 4) return Error(line, "expected `space <from> <to> <purpose>`");
        std::optional<float> from = NonNegative(line, words[1], "the start");
        std::optional<float> to = NonNegative(line, words[2], "the end");
        // Both ends are parsed before leaving, so two bad numbers are reported together.
        if (!from || !to) return;
        if (*to <= *from) return Error(line, "a space ends after it starts");
        std::string purpose(words[3]);
        // The purpose is the rest of the line, with each gap reduced to one space. It is copied
        // into a string because the words are only views.
        for (std::size_t i = 4; i < words.size(); ++i) purpose += fmt::format(" {}", words[i]);
        m_level.reservations.push_back({*from, *to, std::move(purpose), line});
    }

    void Station(int line, const std::vector<std::string_view>& words) {
        if (!Expect(line, words, 3, "station <distance> taptap|taphold|taphold-tight|scan")) return;
        std::optional<float> at = NonNegative(line, words[1], "the distance");
        std::optional<int> prefabId = FindStationTemplate(words[2]);
        if (!prefabId)
            return Error(line, "a station is taptap, taphold, taphold-tight or scan, not '{}'", words[2]);
        if (!at) return;
        m_level.stations.push_back({*prefabId, *at, line});
        // A station also reserves the road it occupies, so the builder's checks on spaces, and on
        // objects inside them, cover stations without extra code.
        m_level.reservations.push_back(
            {*at, *at + kStationLength, fmt::format("{} station", words[2]), line});
    }

    // "3.5", "beauty", "thief", "beauty:1.2", "centre": the offset across the road.
    std::optional<float> Lane(int line, const ObjectKind& kind, std::string_view word) {
        if (word == "centre" || word == "center") return 0.0f;
        std::vector<std::string_view> parts = SplitAt(word, ':');
        if (parts[0] == "beauty" || parts[0] == "thief") {
            // The side gives the sign: with a sideOffset of 1.5, "thief" means -1.5 and "beauty"
            // +1.5, while "thief:1.2" means -1.2.
            float side = parts[0] == "beauty" ? kBeautySide : -kBeautySide;
            if (parts.size() == 1) return side * kind.sideOffset;
            std::optional<float> offset = parts.size() == 2 ? ParseFloat(parts[1]) : std::nullopt;
            // A negative, missing or malformed offset falls through to the error below. Only a
            // plain number may carry its own sign, and its range is checked by the builder.
            if (offset && *offset >= 0.0f) return side * *offset;
        } else if (std::optional<float> x = ParseFloat(word)) {
            return x;
        }
        Error(line, "'{}' is not a lane (centre, beauty, thief, beauty:<offset>, thief:<offset> or a number)",
              word);
        return std::nullopt;
    }

    std::optional<game::MathColData> GateValue(int line, std::string_view word) {
        game::MathColData gate;
        std::optional<int> value;
        // The first character is the operation and the rest the number: "-10" becomes dec with val
        // 10, so the sign lives in the type and not in val. A random gate does not use this value.
        if (!word.empty()) value = ParseInt(word.substr(1));
        const char op = word.empty() ? '\0' : word.front();
        if (op == '?') {
            auto range = SplitRange(word.substr(1));
            std::optional<int> low = range ? ParseInt(range->first) : std::nullopt;
            std::optional<int> high = range ? ParseInt(range->second) : std::nullopt;
            if (!low || !high) {
                Error(line, "a random gate is `?<low>..<high>`, not '{}'", word);
                return std::nullopt;
            }
            // Equal ends are refused as well: "?5..5" is an error, "?-5..10" is accepted.
            if (*high <= *low) {
                Error(line, "a random gate draws from low up to high: '{}' needs high > low", word);
                return std::nullopt;
            }
            return game::MathColData{game::MathColType::random, *low, *high};
        }
        switch (op) {
            case '+':
                gate.colType = game::MathColType::inc;
                break;
            case '-':
                gate.colType = game::MathColType::dec;
                break;
            case 'x':
                gate.colType = game::MathColType::mult;
                break;
            case '/':
                gate.colType = game::MathColType::div;
                break;
            default:
                Error(line, "'{}' is not a gate value (+N, -N, xN, /N or ?low..high)", word);
                return std::nullopt;
        }
        // The lower limit of 1 keeps "/0" and "x0" out of the level.
        if (!value || *value < 1) {
            Error(line, "the number of gate '{}' must be a whole number of at least 1", word);
            return std::nullopt;
        }
        gate.val = *value;
        return gate;
    }

    // The distances of "D" or "A..B every S".
    std::optional<std::vector<float>> Distances(int line, const std::vector<std::string_view>& words,
                                                std::size_t& next) {
        // `next` is a cursor shared with Objects. It enters on the distance word and, after a
        // well-formed row or single distance, leaves on the lanes: one word further for "40",
        // three for "10..20 every 5".
        std::string_view first = words[next++];
        auto range = SplitRange(first);
        if (!range) {
            std::optional<float> distance = NonNegative(line, first, "the distance");
            if (!distance) return std::nullopt;
            return std::vector<float>{*distance};
        }
        std::optional<float> from = NonNegative(line, range->first, "the start of the row");
        std::optional<float> to = NonNegative(line, range->second, "the end of the row");
        if (next + 1 >= words.size() || words[next] != "every") {
            Error(line, "a row '{}' needs `every <step>`", first);
            return std::nullopt;
        }
        std::optional<float> step = Positive(line, words[next + 1], "the step");
        next += 2;
        if (!from || !to || !step) return std::nullopt;
        if (*to < *from) {
            Error(line, "a row runs forward: '{}'", first);
            return std::nullopt;
        }
        std::vector<float> distances;
        // The small slack keeps "10..20 every 2.5" ending at 20 despite rounding.
        for (int i = 0; *from + *step * static_cast<float>(i) <= *to + 1e-3f; ++i) {
            // Reached only when a 201st distance would still fit in the row. The whole row is then
            // refused rather than cut short.
            if (i == kMaxObjectsPerStatement) {
                Error(line, "a row holds at most {} objects", kMaxObjectsPerStatement);
                return std::nullopt;
            }
            // Multiplying from the start keeps rounding from piling up as repeated addition would.
            // "10..20 every 3" gives 10, 13, 16 and 19.
            distances.push_back(*from + *step * static_cast<float>(i));
        }
        return distances;
    }

    // <kind> <distance | A..B every S> <lanes> [gate value] [to <landing>]
    void Objects(int line, const ObjectKind& kind, int prefabId, const std::vector<std::string_view>& words) {
        std::size_t next = 1;
        if (words.size() < 3) return Error(line, "expected `{} <distance> <lanes> ...`", kind.name);
        std::optional<std::vector<float>> distances = Distances(line, words, next);
        if (next >= words.size()) return Error(line, "expected lanes after the distance");
        std::vector<float> lanes;
        // A bad lane is reported and skipped, and the others are still checked. The shorter list
        // does no harm because the recorded error already withholds the level.
        for (std::string_view word : SplitAt(words[next++], ',')) {
            if (auto lane = Lane(line, kind, word)) lanes.push_back(*lane);
        }
        std::optional<game::MathColData> gate;
        std::optional<float> landing;
        while (next < words.size()) {
            std::string_view word = words[next++];
            // The gate value and the landing are each taken at most once. A "to" with nothing
            // after it does not match here and, for a jump area, ends as an unexpected word.
            if (word == "to" && kind.jumpArea && next < words.size() && !landing) {
                landing = NonNegative(line, words[next++], "the landing distance");
                if (!landing) return;
            } else if (kind.gate && !gate) {
                gate = GateValue(line, word);
                if (!gate) return;
            } else {
                return Error(line, "unexpected '{}' for {}", word, kind.name);
            }
        }
        if (kind.gate && !gate) return Error(line, "a gate needs a value (+N, -N, xN, /N or ?low..high)");
        if (kind.jumpArea && !landing) return Error(line, "a jump area needs `to <landing distance>`");
        // Distances has already reported the fault. Waiting until here lets the lanes and the
        // trailing words be checked too.
        if (!distances) return;
        // Each distance is combined with each lane: 3 distances and 2 lanes make 6 placements with
        // the same gate, landing and line. They hold a pointer to the kind that FindObjectKind
        // returned, not a copy.
        for (float distance : *distances) {
            for (float lateral : lanes) {
                m_level.placements.push_back({&kind, prefabId, distance, lateral, gate, landing, line});
            }
        }
    }

    LevelDescription m_level;
    std::vector<std::string> m_errors;
    // True once `level` was seen or its absence was reported.
    bool m_sawLevel = false;
};

}  // namespace

// A fresh Parser for each call, so nothing carries over between descriptions.
Checked<LevelDescription> ParseLevelDescription(std::string_view text, const std::string& sourceName) {
    return Parser(sourceName).Run(text);
}

}  // namespace levelgen
