#pragma once

namespace content {

class TemplateTable;

// The pooled pieces the finishes build from: the money bill of the tower's pile (24),
// the tower cube (25) and the ladder cube (28).
void AddLevelEndPieceTemplates(TemplateTable& table);

// Sizes the finish layouts share with the pieces.
namespace LevelEndSizes {
constexpr float kTowerCubeHeight = 1.0f;
constexpr float kLadderWidth = 6.0f;
constexpr float kLadderRise = 0.25f;   // per cube
constexpr float kLadderDepth = 3.33f;  // per cube
}  // namespace LevelEndSizes

}  // namespace content
