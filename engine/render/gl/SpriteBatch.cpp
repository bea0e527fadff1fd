/*
 * Gathers coloured, textured polygons in CPU arrays and sends them to GL in as few draw calls as
 * their order allows. Between Begin and End, AddFan queues triangles, and a change of texture or
 * scissor box flushes what was queued under the old one, so drawing order is kept. Flush does not
 * bind the program: it relies on the one Begin made current. If the shader failed to build, Begin
 * leaves the batch inactive and AddFan and End do nothing.
 */
#include "engine/render/gl/SpriteBatch.h"

#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// Keeps a pointer to the caller's counter, which must outlive the batch. A failed build returns
// early with the GL names at 0, which the destructor checks.
SpriteBatch::SpriteBatch(int& drawCalls) : m_drawCalls(&drawCalls) {
    if (!m_program.Build("ui batch", shaders::kBatchVertex, shaders::kBatchFragment)) return;
    m_viewProjection = m_program.Uniform("u_viewProjection");
    m_program.Use();
    glUniform1i(m_program.Uniform("u_texture"), 0);

    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // The index buffer binding is stored in the vertex array, so Flush gets it back by binding
    // m_vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalized bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(BatchVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, distanceField)));
    glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
    if (m_vao != 0) glDeleteVertexArrays(1, &m_vao);
    if (m_vertexBuffer != 0) glDeleteBuffers(1, &m_vertexBuffer);
    if (m_indexBuffer != 0) glDeleteBuffers(1, &m_indexBuffer);
}

void SpriteBatch::Begin(const glm::mat4& viewProjection, bool depthTest) {
    m_active = IsReady();
    if (!m_active) return;
    m_program.Use();
    glUniformMatrix4fv(m_viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glDisable(GL_CULL_FACE);
    // End does not undo the depth, culling and blending state set here; a pass that follows has to
    // set its own.
    glDepthMask(GL_FALSE);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Alpha example: a source of 0.25 over an opaque target gives 0.25 + 1 * 0.75 = 1.
    glEnable(GL_BLEND);
    // Colour blends over; the target's alpha stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The remembered box must agree with the disabled test, or SetScissor would skip a box equal
    // to the last pass's.
    m_scissor.reset();
    glDisable(GL_SCISSOR_TEST);
}

void SpriteBatch::SetScissor(std::optional<glm::ivec4> box) {
    if (box == m_scissor) return;
    // Polygons queued so far belong to the old box, so they are drawn before it changes.
    Flush();
    m_scissor = box;
    if (box) {
        glEnable(GL_SCISSOR_TEST);
        // glScissor rejects a negative width or height; clamped to 0, such a box clips everything
        // away.
        glScissor(box->x, box->y, std::max(box->z, 0), std::max(box->w, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void SpriteBatch::AddFan(GLuint texture, std::span<const BatchVertex> vertices) {
    if (!m_active || vertices.size() < 3) return;
    if (texture != m_texture) {
        // Flush draws with m_texture, so it must run before the new name is stored.
        Flush();
        m_texture = texture;
    }
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // Four vertices added at base 8 give the triangles (8, 9, 10) and (8, 10, 11).
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) {
        m_indices.insert(m_indices.end(), {base, base + i, base + i + 1});
    }
}

void SpriteBatch::Flush() {
    if (m_indices.empty()) return;
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Fresh storage for each flush, so the driver need not wait for earlier draws still reading
    // the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(BatchVertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(std::uint32_t)),
                 m_indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_INT, nullptr);
    ++*m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

void SpriteBatch::End() {
    if (!m_active) return;
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    m_active = false;
}

}  // namespace engine::gl
