#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine {

// How a surface looks. Renderers share one through a shared_ptr, so changing it at run time
// changes every object that uses it; the renderer reads it fresh each frame.
struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};  // added after lighting
    bool transparent = false;  // alpha-blended, drawn back to front after the opaque objects
    bool unlit = false;        // colour and texture only, no light
    std::string mainTexture;   // a texture registered with the renderer by name; empty: none

    static std::shared_ptr<Material> Create(std::string name, glm::vec4 color = glm::vec4(1.0f)) {
        auto material = std::make_shared<Material>();
        material->name = std::move(name);
        material->color = color;
        return material;
    }
};

}  // namespace engine
