#pragma once

namespace engine {
class BitmapLibrary;
}

namespace content {

// Names of the pictures the road objects put on their materials.
namespace Pictures {
constexpr const char* kGuardUniform = "guard_uniform";
constexpr const char* kGuardUniformLove = "guard_uniform_love";
constexpr const char* kCivilClothes = "civil_clothes";
constexpr const char* kCivilClothesLove = "civil_clothes_love";
constexpr const char* kGatePanelGain = "gate_panel_gain";
constexpr const char* kGatePanelLoss = "gate_panel_loss";
constexpr const char* kGatePanelRandom = "gate_panel_random";
}  // namespace Pictures

// Draws those pictures into the renderer's library. They are light patterns that
// the materials' colours tint.
void AddRoadObjectPictures(engine::BitmapLibrary& library);

}  // namespace content
