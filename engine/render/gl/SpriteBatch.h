#pragma once

#include "engine/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::gl {

struct BatchVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
    float distanceField;  // 1: the texture's alpha is a distance field (text)
};

// Streams textured polygons and draws each run that shares a texture and clip in one call.
class SpriteBatch {
  public:
    explicit SpriteBatch(int& drawCalls);
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;
    ~SpriteBatch();

    bool IsReady() const { return m_program.IsValid(); }
    // Screen-space passes clip with a scissor box in pixels; `depthTest` for world-space UI.
    void Begin(const glm::mat4& viewProjection, bool depthTest);
    void SetScissor(std::optional<glm::ivec4> box);
    // A convex (or star-shaped around its first vertex) polygon, as a fan.
    void AddFan(GLuint texture, std::span<const BatchVertex> vertices);
    // Draws what is queued now (before the textures it reads go).
    void Flush();
    void End();

  private:
    ShaderProgram m_program;
    GLint m_viewProjection = -1;
    GLuint m_vao = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    std::vector<BatchVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    GLuint m_texture = 0;
    std::optional<glm::ivec4> m_scissor;
    bool m_active = false;
    int* m_drawCalls;
};

}  // namespace engine::gl
