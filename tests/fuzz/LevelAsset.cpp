// A level asset as the game loads it: JSON, the records and the road, then the road's geometry.
#include "engine/core/JsonFile.h"
#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"
#include "fuzz/FuzzInput.h"
#include "game/core/level/LevelJson.h"

#include <glm/geometric.hpp>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = engine::ParseJson(fuzz::Text(data, size));
    if (!json) return 0;
    const auto level = game::ReadLevel(*json, "fuzz.json");
    if (!level || level->pathPointsData.points.empty()) return 0;
    const engine::BezierPath bezier(level->pathPointsData);
    if (bezier.IsEmpty()) return 0;
    // Spacing by the control polygon's length keeps every input to a few thousand samples.
    float hull = 0.0f;
    const auto& points = bezier.Data().points;
    for (std::size_t i = 1; i < points.size(); ++i) hull += glm::length(points[i] - points[i - 1]);
    const engine::VertexPath road(bezier, std::max(hull / 2000.0f, 0.05f));
    for (float d : {-1.0f, 0.0f, road.Length() * 0.5f, road.Length(), road.Length() * 3.0f}) {
        (void)road.GetPointAtDistance(d, engine::EndOfPathInstruction::Loop);
        (void)road.GetRotationAtDistance(d, engine::EndOfPathInstruction::Stop);
    }
    (void)road.GetClosestDistanceAlongPath(level->CapturedDatas.empty() ||
                                                   !level->CapturedDatas[0].transformData
                                               ? glm::vec3(0.0f)
                                               : level->CapturedDatas[0].transformData->Position);
    return 0;
}
