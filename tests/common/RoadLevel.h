#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace testlevel {

// A level record of a template at a place on the road. Platforms sit just below the road's
// surface, the couple half a unit above it.
inline nlohmann::json Placed(int prefab, float x, float z, int type = -1) {
    const float y = prefab == 1 ? 0.5f : (prefab == 4 ? -0.05f : 0.0f);
    nlohmann::json record{{"PrefabID", prefab},
                          {"TransformData",
                           {{"CachePosition", true},
                            {"CacheRotation", true},
                            {"CacheScale", false},
                            {"Position", {x, y, z}},
                            {"Rotation", {0, 0, 0, 1}},
                            {"Scale", {0, 0, 0}}}}};
    if (type >= 0) record["collectableData"] = {{"type", type}};
    return record;
}

// Level 1 on a straight road of 80 along +z: the couple, platforms, money down the middle, a guard
// in the beauty's lane, a safe in the thief's and the finish line. Nobody steers, so each character
// meets only its own object.
inline void WriteRoadObjectsLevel(const std::filesystem::path& folder) {
    nlohmann::json records = nlohmann::json::array({Placed(1, 0, 8)});
    for (int z = 0; z < 80; z += 10) records.push_back(Placed(4, 0, static_cast<float>(z) + 5.0f));
    records.push_back(Placed(16, 0, 18, 4));      // money pick-up, between the two
    records.push_back(Placed(10, 1.0f, 30, 0));   // guard: the beauty's side
    records.push_back(Placed(11, -1.0f, 42, 1));  // safe: the thief's side
    records.push_back(Placed(5, 0, 75));
    const nlohmann::json level{
        {"LevelID", 1},
        {"CapturedDatas", records},
        {"pathPointsData", {{"points", {{0, 0, 0}, {0, 0, 25}, {0, 0, 55}, {0, 0, 80}}}}}};
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "level_1.json") << level.dump();
}

}  // namespace testlevel
