/*
 * Converts levels between JSON and memory, and reads whole folders of them on a background thread.
 * Small readers check each value's type and range, ReadRecord assembles one object from them, and
 * ReadLevel collects the records that pass. A fault in the level's frame fails the level, whereas
 * a bad record or road only adds a report and is left out. The folder reader fills one slot per
 * file, and Take waits for it, logs the reports and hands over the levels.
 */
#include "game/core/level/LevelJson.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/SideBySide.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {
namespace {

using engine::Fail;
using engine::Result;
using nlohmann::json;

// Scales past this are typing slips; they would fill the world with one object.
constexpr double kMaxScale = 1000.0;
// More records than any level holds; the rest of a longer list is skipped.
constexpr std::size_t kMaxRecords = 100000;

// Reads a fixed-size float array whose numbers lie within ±limit; false when the value has
// another shape.
template <int N>
bool ReadFloats(const json& j, float (&out)[N], double limit) {
    if (!j.is_array() || j.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        const json& number = j[static_cast<std::size_t>(i)];
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused too. The test is made in double, before the number is narrowed to float.
        if (!number.is_number() || !(std::abs(number.get<double>()) <= limit)) return false;
        out[i] = number.get<float>();
    }
    return true;
}

// The numbers go through a local array because ReadFloats may have written some of them before it
// fails; `out` changes only on success.
bool ReadVec3(const json& j, glm::vec3& out, double limit = engine::kMaxCoordinate) {
    float v[3];
    if (!ReadFloats<3>(j, v, limit)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// An absent key succeeds and leaves the default in `out`; a key that is present must be a boolean,
// so null is refused.
bool ReadBool(const json& j, const char* key, bool& out) {
    if (!j.contains(key)) return true;
    if (!j[key].is_boolean()) return false;
    out = j[key].get<bool>();
    return true;
}

// The key is required, and `count` is exclusive: a count of 5 accepts 0 to 4. The range test is
// what makes the callers' casts to an enum valid.
bool ReadEnumInt(const json& j, const char* key, int count, int& out) {
    if (!j.contains(key) || !j[key].is_number_integer()) return false;
    const auto v = j[key].get<long long>();
    if (v < 0 || v >= count) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadInt(const json& j, const char* key, int& out, bool required) {
    if (!j.contains(key)) return !required;
    if (!j[key].is_number_integer()) return false;
    // Read wide first, so that 2147483648 is refused rather than wrapped to a negative int.
    const auto v = j[key].get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

Result<TransformData> ReadTransform(const json& j) {
    if (!j.is_object()) return Fail("TransformData is not an object");
    TransformData t;
    if (!ReadBool(j, "CachePosition", t.CachePosition) || !ReadBool(j, "CacheRotation", t.CacheRotation) ||
        !ReadBool(j, "CacheScale", t.CacheScale)) {
        return Fail("TransformData flags must be booleans");
    }
    // Absent parts keep the defaults of TransformData. The flags are not consulted, so a malformed
    // part fails even when its flag is off.
    if (j.contains("Position") && !ReadVec3(j["Position"], t.Position))
        return Fail(fmt::format("TransformData.Position is not [x, y, z] within {}", engine::kMaxCoordinate));
    if (j.contains("Scale") && !ReadVec3(j["Scale"], t.Scale, kMaxScale))
        return Fail(fmt::format("TransformData.Scale is not [x, y, z] within {}", kMaxScale));
    if (j.contains("Rotation")) {
        float q[4];
        if (!ReadFloats<4>(j["Rotation"], q, 1e6)) return Fail("TransformData.Rotation is not [x, y, z, w]");
        // The file stores x, y, z, w but the constructor takes w first. [0, 0, 0, 2] becomes w = 2
        // and, once normalized, the identity rotation.
        const glm::quat rotation(q[3], q[0], q[1], q[2]);
        // Normalizing divides by the length, so a quaternion this short has no usable direction.
        if (glm::length(rotation) < 1e-6f) return Fail("TransformData.Rotation is a zero quaternion");
        t.Rotation = glm::normalize(rotation);
    }
    return t;
}

Result<MathColData> ReadMath(const json& j) {
    if (!j.is_object()) return Fail("mathColData is not an object");
    MathColData m;
    int type = 0;
    if (!ReadEnumInt(j, "colType", kMathColTypeCount, type)) return Fail("mathColData.colType is not 0 to 4");
    m.colType = static_cast<MathColType>(type);
    if (!ReadInt(j, "val", m.val, true)) return Fail("mathColData.val is not an integer");
    // Optional, unlike `val`: it stays 0 when the key is absent.
    if (!ReadInt(j, "val2", m.val2, false)) return Fail("mathColData.val2 is not an integer");
    return m;
}

// A key that is absent or null leaves its part of the record empty.
bool Holds(const json& j, const char* key) {
    return j.contains(key) && !j[key].is_null();
}

// One malformed part fails the whole record, so a half-read object is never placed. Only PrefabID
// is required; the other parts may be absent or null.
Result<CapturedData> ReadRecord(const json& j) {
    if (!j.is_object()) return Fail("record is not an object");
    CapturedData record;
    if (!ReadInt(j, "PrefabID", record.PrefabID, true)) return Fail("PrefabID is missing or not an integer");
    if (Holds(j, "TransformData")) {
        auto t = ReadTransform(j["TransformData"]);
        if (!t) return Fail(t.Error());
        record.transformData = *t;
    }
    if (Holds(j, "CustomClass")) {
        MyCustomClass c;
        if (!j["CustomClass"].is_object() || !ReadInt(j["CustomClass"], "Variable", c.Variable, false)) {
            return Fail("CustomClass.Variable is not an integer");
        }
        record.CustomClass = c;
    }
    if (Holds(j, "collectableData")) {
        int type = 0;
        if (!j["collectableData"].is_object() ||
            !ReadEnumInt(j["collectableData"], "type", kCollectableTypeCount, type)) {
            return Fail("collectableData.type is not 0 to 7");
        }
        record.collectableData =
            std::make_shared<CollectableData>(CollectableData{static_cast<CollectableType>(type)});
    }
    if (Holds(j, "mathColData")) {
        auto m = ReadMath(j["mathColData"]);
        if (!m) return Fail(m.Error());
        record.mathColData = std::make_shared<MathColData>(*m);
    }
    if (Holds(j, "JumpAreaData")) {
        JumpAreaData d;
        // The object test must come first, since value() throws on any other type. A missing
        // Destination turns into a null, which ReadVec3 refuses, so the key is required once
        // JumpAreaData is present.
        if (!j["JumpAreaData"].is_object() ||
            !ReadVec3(j["JumpAreaData"].value("Destination", json()), d.Destination)) {
            return Fail(
                fmt::format("JumpAreaData.Destination is not [x, y, z] within {}", engine::kMaxCoordinate));
        }
        record.jumpAreaData = d;
    }
    return record;
}

json Vec3Json(const glm::vec3& v) {
    return json::array({v.x, v.y, v.z});
}

}  // namespace

// Logs the reports whether or not the level itself could be read.
Result<Level> ReadLevel(const json& j, const std::string& sourceName) {
    std::vector<std::string> reports;
    auto level = ReadLevel(j, sourceName, reports);
    for (const std::string& report : reports) engine::Log::Error("{}", report);
    return level;
}

// Logs nothing itself, so it can run on a worker thread while the caller decides when the reports
// are written. An absent CapturedDatas gives a level without objects, but a null one fails because
// it is not a list.
Result<Level> ReadLevel(const json& j, const std::string& sourceName, std::vector<std::string>& reports) {
    if (!j.is_object()) return Fail(fmt::format("Level file '{}' is not a JSON object", sourceName));
    Level level;
    level.sourceFile = sourceName;
    if (!ReadInt(j, "LevelID", level.LevelID, true))
        return Fail(fmt::format("Level file '{}' has no integer LevelID", sourceName));
    if (j.contains("CapturedDatas") && !j["CapturedDatas"].is_array())
        return Fail(fmt::format("Level file '{}': CapturedDatas is not a list", sourceName));
    if (j.contains("CapturedDatas")) {
        const json& records = j["CapturedDatas"];
        if (records.size() > kMaxRecords)
            reports.push_back(fmt::format("Level file '{}' holds {} records; those past {} are skipped",
                                          sourceName, records.size(), kMaxRecords));
        // Reports give the position in the file, counted from 0. After a skipped record the two
        // lists differ: if record 1 of three is bad, record 2 ends up at index 1 of the level.
        for (std::size_t i = 0; i < records.size() && i < kMaxRecords; ++i) {
            auto record = ReadRecord(records[i]);
            if (!record) {
                reports.push_back(fmt::format("Level file '{}', record {}: {}; record skipped", sourceName, i,
                                              record.Error()));
                continue;
            }
            level.CapturedDatas.push_back(std::move(*record));
        }
    }
    if (j.contains("pathPointsData") && !j["pathPointsData"].is_null()) {
        auto path = engine::ReadPathPointsData(j["pathPointsData"]);
        if (!path) {
            reports.push_back(fmt::format("Level file '{}': road points unusable ({}); the level has no road",
                                          sourceName, path.Error()));
        } else {
            level.pathPointsData = std::move(*path);
        }
    }
    return level;
}

// Empty parts get no key at all, which ReadRecord takes as absent, so they come back empty. The
// colour palette and the source file are not written.
json WriteLevel(const Level& level) {
    json records = json::array();
    for (const CapturedData& r : level.CapturedDatas) {
        json record{{"PrefabID", r.PrefabID}};
        if (r.transformData) {
            const TransformData& t = *r.transformData;
            // The rotation is written as x, y, z, w, the order ReadTransform expects.
            record["TransformData"] = {
                {"CachePosition", t.CachePosition},
                {"CacheRotation", t.CacheRotation},
                {"CacheScale", t.CacheScale},
                {"Position", Vec3Json(t.Position)},
                {"Rotation", json::array({t.Rotation.x, t.Rotation.y, t.Rotation.z, t.Rotation.w})},
                {"Scale", Vec3Json(t.Scale)}};
        }
        if (r.CustomClass) record["CustomClass"] = {{"Variable", r.CustomClass->Variable}};
        if (r.collectableData)
            record["collectableData"] = {{"type", static_cast<int>(r.collectableData->type)}};
        if (r.mathColData) {
            record["mathColData"] = {{"colType", static_cast<int>(r.mathColData->colType)},
                                     {"val", r.mathColData->val},
                                     {"val2", r.mathColData->val2}};
        }
        if (r.jumpAreaData) record["JumpAreaData"] = {{"Destination", Vec3Json(r.jumpAreaData->Destination)}};
        records.push_back(std::move(record));
    }
    return json{{"LevelID", level.LevelID},
                {"CapturedDatas", std::move(records)},
                {"pathPointsData", engine::WritePathPointsData(level.pathPointsData)}};
}

namespace {

// The reports name the file without its folder. Text that cannot be parsed fails here, before any
// record is looked at.
Result<Level> LevelOfFile(const std::filesystem::path& file, std::vector<std::string>& reports) {
    const Result<json> parsed = engine::ReadJsonFile(file);
    if (!parsed) return Fail("Level file " + parsed.Error());
    return ReadLevel(*parsed, file.filename().string(), reports);
}

}  // namespace

Result<Level> LoadLevelFile(const std::filesystem::path& file) {
    std::vector<std::string> reports;
    auto level = LevelOfFile(file, reports);
    for (const std::string& report : reports) engine::Log::Error("{}", report);
    return level;
}

// Take joins the reading thread, so this call blocks until the whole folder has been read.
std::vector<Level> LoadLevelsFromFolder(const std::filesystem::path& folder) {
    return LevelFolderReading(folder).Take();
}

// One file's slot: the reading side fills it and Take empties it. `level` has no value until the
// file has been read, and then holds either a level or an error.
struct LevelFolderReading::FileRead {
    std::filesystem::path file;
    std::optional<Result<Level>> level;
    std::vector<std::string> reports;
};

LevelFolderReading::LevelFolderReading(std::filesystem::path folder) : m_folder(std::move(folder)) {
    try {
        // Started in the body, when all members Read uses have been constructed. The thread holds
        // `this`, so the object must stay where it is until the join.
        m_reading = std::thread([this] { Read(); });
    } catch (const std::system_error&) {
        Read();  // no thread to spare: read here and now
    }
}

LevelFolderReading::~LevelFolderReading() {
    // Destroying a thread that is still joinable ends the program, and Read works on this object's
    // members. After Take, or after a read on the constructing thread, there is nothing left to
    // join.
    if (m_reading.joinable()) m_reading.join();
}

void LevelFolderReading::Read() {
    std::vector<std::filesystem::path> files;
    // The error code forms are used so that a folder that cannot be read ends the loop instead of
    // throwing out of the thread. Files listed before the error are still read.
    for (std::filesystem::directory_iterator it(m_folder, m_folderError), end; !m_folderError && it != end;
         it.increment(m_folderError)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory order is unspecified; sorting by path makes the order of the levels repeatable. It
    // is text order, so "10.json" comes before "2.json".
    std::sort(files.begin(), files.end());
    // Sized before the work is shared out: each call writes only the slot of its own index, and no
    // slot moves meanwhile, so no lock is needed.
    m_files.resize(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) m_files[i].file = std::move(files[i]);
    // Parsed and checked side by side, each document dropped by the thread that built it.
    engine::RunSideBySide(m_files.size(), [this](std::size_t i) {
        FileRead& read = m_files[i];
        read.level = LevelOfFile(read.file, read.reports);
    });
}

// The join must precede any look at the slots or the folder error, which the thread writes. The
// slots are cleared at the end, so a second call returns no levels.
std::vector<Level> LevelFolderReading::Take() {
    if (m_reading.joinable()) m_reading.join();
    if (m_folderError)
        engine::Log::Error("Level folder '{}' cannot be read: {}", m_folder.string(),
                           m_folderError.message());
    std::vector<Level> levels;
    for (FileRead& read : m_files) {
        // Logged here, not while reading, so messages follow the sorted file order whichever file
        // was finished first.
        for (const std::string& report : read.reports) engine::Log::Error("{}", report);
        // The first dereference opens the optional, which Read has filled for each slot; the
        // result inside then tells a level from an error.
        if (*read.level)
            levels.push_back(std::move(**read.level));
        else
            engine::Log::Error("{}; skipped", read.level->Error());
    }
    m_files.clear();
    return levels;
}

}  // namespace game
