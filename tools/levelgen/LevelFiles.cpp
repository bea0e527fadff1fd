/*
 * Turns a folder of level descriptions into JSON assets, or compares existing assets with what the
 * descriptions give. Each description is read, parsed and built into a level, then serialised and
 * read back through the game's own reader before its text is accepted. Accepted texts gather in a
 * map keyed by asset file name, and writing or comparing starts only if the report's error list is
 * still empty. Failures are added to that list instead of ending the run, so one run can report
 * problems from several descriptions.
 */
#include "tools/levelgen/LevelFiles.h"

#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"
#include "game/core/level/LevelJson.h"
#include "tools/levelgen/DescriptionParser.h"
#include "tools/levelgen/LevelBuilder.h"

#include <spdlog/fmt/fmt.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace levelgen {
namespace {

namespace fs = std::filesystem;

// Changes the tree in place, down through arrays and objects. Integers are not floats to the JSON
// library, so they stay exact, while 1.23456 becomes 12346 / 1e4 = 1.2346.
void RoundNumbers(nlohmann::json& value) {
    if (value.is_number_float()) {
        const double rounded = std::round(value.get<double>() * 1e4) / 1e4;
        // A value such as -0.00003 rounds to negative zero, which compares equal to 0.0 and is
        // replaced by the positive one.
        value = rounded == 0.0 ? 0.0 : rounded;  // no "-0.0"
    } else if (value.is_structured()) {
        for (auto& child : value) RoundNumbers(child);
    }
}

// True for an empty array as well, since all_of holds on an empty range; WriteCompact relies on
// this to print it as "[]".
bool IsNumberList(const nlohmann::json& value) {
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); });
}

// Indented like dump(2), but a list of numbers (a position, a rotation) stays on one line.
void WriteCompact(const nlohmann::json& value, int depth, std::string& out) {
    // Two spaces per level: at depth 1 the children are indented by four and the closing bracket
    // by two.
    const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const std::string closing(static_cast<std::size_t>(depth) * 2, ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        bool first = true;
        for (const auto& [key, child] : value.items()) {
            // The separator goes before every entry but the first, so no comma trails the last
            // one. Dumping the key as JSON adds its quotes and escapes.
            out += fmt::format("{}{}{}: ", first ? "" : ",\n", inner, nlohmann::json(key).dump());
            WriteCompact(child, depth + 1, out);
            first = false;
        }
        out += fmt::format("\n{}}}", closing);
    } else if (value.is_array() && !value.empty() && !IsNumberList(value)) {
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += fmt::format("{}{}", i == 0 ? "" : ",\n", inner);
            WriteCompact(value[i], depth + 1, out);
        }
        out += fmt::format("\n{}]", closing);
    } else if (IsNumberList(value)) {
        out += "[";
        for (std::size_t i = 0; i < value.size(); ++i)
            out += fmt::format("{}{}", i == 0 ? "" : ", ", value[i].dump());
        out += "]";
    } else {
        // Scalars and empty objects end up here.
        out += value.dump();
    }
}

// Binary mode keeps line endings untouched, which the exact text comparison in GenerateLevels
// needs. An empty file gives an empty string, not a failure.
engine::Result<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Fail(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks at the folder itself, not at subfolders. A folder that cannot be opened adds an error and
// gives an empty list.
std::vector<fs::path> FilesWithExtension(const fs::path& folder, std::string_view extension,
                                         std::vector<std::string>& errors) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    if (error)
        errors.push_back(fmt::format("{}: cannot list the folder: {}", folder.string(), error.message()));
    // Directory order is unspecified; sorting keeps the report's order steady, and also which of
    // two descriptions with the same level id counts as the first.
    std::sort(files.begin(), files.end());
    return files;
}

// The game must read back every record and the road the generator wrote.
engine::Result<void> ReadsBack(const game::Level& level, const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    const auto read = game::ReadLevel(parsed, LevelAssetFileName(level.LevelID));
    if (!read) return engine::Fail("the game cannot read the asset: " + read.Error());
    // Only the counts are compared, so the rounding of the written numbers does not matter here.
    if (read->CapturedDatas.size() != level.CapturedDatas.size())
        return engine::Fail("the game skips some of its records");
    if (read->pathPointsData.points.size() != level.pathPointsData.points.size())
        return engine::Fail("the game drops its road");
    return {};
}

// Measures the road from the level in memory, before rounding. A level without road points returns
// early, so no path is built from nothing.
std::string Summary(const game::Level& level) {
    const std::size_t records = level.CapturedDatas.size();
    if (level.pathPointsData.points.empty()) return fmt::format("{} records, no road", records);
    const engine::VertexPath road{engine::BezierPath(level.pathPointsData)};
    const glm::vec3 end = road.GetPointAtDistance(road.Length(), engine::EndOfPathInstruction::Stop);
    return fmt::format("{} records, road of {:.1f} units ending at x {:.2f}, z {:.2f}", records,
                       road.Length(), end.x, end.z);
}

}  // namespace

// Rounding has to come before WriteCompact, which dumps the numbers as they stand. Both writing
// and checking use this text.
std::string LevelAssetText(const game::Level& level) {
    nlohmann::json json = game::WriteLevel(level);
    RoundNumbers(json);
    std::string text;
    WriteCompact(json, 0, text);
    return text + "\n";
}

std::string LevelAssetFileName(int levelId) {
    return fmt::format("level_{}.json", levelId);
}

// Stops at the first stage that fails and passes on its errors; the single read error is wrapped
// in a list to fit. The parser gets the bare file name, so its source name does not depend on the
// folder.
Checked<game::Level> LevelFromDescriptionFile(const fs::path& file) {
    const auto text = ReadText(file);
    if (!text) return engine::Fail(std::vector{text.Error()});
    const auto parsed = ParseLevelDescription(*text, file.filename().string());
    if (!parsed) return engine::Fail(parsed.Error());
    return BuildLevel(*parsed);
}

GenerateReport GenerateLevels(const fs::path& descriptions, const fs::path& output, bool checkOnly) {
    GenerateReport report;
    std::map<std::string, std::pair<std::string, std::string>> assets;  // file name -> text, description
    for (const fs::path& file : FilesWithExtension(descriptions, ".level", report.errors)) {
        const auto level = LevelFromDescriptionFile(file);
        if (!level) {
            report.errors.insert(report.errors.end(), level.Error().begin(), level.Error().end());
            continue;
        }
        const std::string name = LevelAssetFileName(level->LevelID);
        // The first description in sorted order keeps the id; a later one is reported and skipped.
        if (auto same = assets.find(name); same != assets.end()) {
            report.errors.push_back(fmt::format("{}: level {} is also described by {}",
                                                file.filename().string(), level->LevelID,
                                                same->second.second));
            continue;
        }
        std::string text = LevelAssetText(*level);
        if (auto readBack = ReadsBack(*level, text); !readBack) {
            report.errors.push_back(fmt::format("{}: {}", file.filename().string(), readBack.Error()));
            continue;
        }
        assets[name] = {std::move(text), file.filename().string()};
        report.lines.push_back(fmt::format("{} <- {}: {}", name, file.filename().string(), Summary(*level)));
    }
    std::error_code error;
    // The output folder may not exist yet, as before a first run; then there are no leftover
    // assets to look for.
    if (fs::is_directory(output, error)) {
        for (const fs::path& existing : FilesWithExtension(output, ".json", report.errors)) {
            if (!assets.contains(existing.filename().string())) {
                report.errors.push_back(fmt::format(
                    "{}: no description gives this level; remove it or describe it", existing.string()));
            }
        }
    }
    // Up to here nothing has been written, so any error leaves the output folder as it was.
    if (!report.errors.empty()) return report;

    // The error code is not examined here: if the folder cannot be made, opening each target below
    // fails and is reported.
    if (!checkOnly) fs::create_directories(output, error);
    for (const auto& [name, asset] : assets) {
        const fs::path target = output / name;
        if (checkOnly) {
            // A missing asset reads as empty text, which never equals a generated one because that
            // ends in a newline, so it counts as out of date.
            if (ReadText(target).ValueOr({}) != asset.first) {
                report.errors.push_back(fmt::format("{}: out of date with {}; regenerate the levels",
                                                    target.string(), asset.second));
            }
            continue;
        }
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << asset.first;
        // A failed open leaves the stream bad, so this one test covers it as well as a failed
        // insertion.
        if (!out) report.errors.push_back(fmt::format("{}: cannot be written", target.string()));
    }
    return report;
}

}  // namespace levelgen
