#pragma once

#include <nlohmann/json.hpp>

namespace testlevel {

// A level record placing template `prefab` at (x, z), of collectable `type` when that is given.
// Platforms sit just below the road's surface, the couple half a unit above it.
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

// Level 1: the records on a straight road from z = 0 to `length`, with the couple at z = 8,
// platforms under the whole road and the finish line at its end.
inline nlohmann::json StraightLevel(nlohmann::json records, float length) {
    nlohmann::json all = nlohmann::json::array({Placed(1, 0.0f, 8.0f)});
    for (float z = 5.0f; z < length; z += 10.0f) all.push_back(Placed(4, 0.0f, z));
    for (auto& record : records) all.push_back(std::move(record));
    all.push_back(Placed(5, 0.0f, length - 5.0f));
    return {{"LevelID", 1},
            {"CapturedDatas", std::move(all)},
            {"pathPointsData",
             {{"points", {{0, 0, 0}, {0, 0, length / 3}, {0, 0, 2 * length / 3}, {0, 0, length}}}}}};
}

}  // namespace testlevel
