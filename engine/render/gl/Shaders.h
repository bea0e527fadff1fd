#pragma once

#include <string_view>

namespace engine::gl::shaders {

// Lit, fogged, instanced meshes; also the blob shadows and particles (unlit, textured).
extern const std::string_view kSceneVertex;
extern const std::string_view kSceneFragment;
// The background gradient on a screen-filling triangle at the far plane.
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
// UI sprites and distance-field text from streamed vertices.
extern const std::string_view kBatchVertex;
extern const std::string_view kBatchFragment;

}  // namespace engine::gl::shaders
