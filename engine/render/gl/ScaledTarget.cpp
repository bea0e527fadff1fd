/*
 * Draws a scene into an off-screen framebuffer and then stretches it onto the framebuffer that was
 * bound before. Begin remembers that binding, makes or reuses the buffers and redirects drawing;
 * End copies the colour back and restores the binding and a full-screen viewport. End works from
 * what Begin stored, so it belongs after a Begin that returned true.
 */
#include "engine/render/gl/ScaledTarget.h"

#include "engine/core/Log.h"

namespace engine::gl {

ScaledTarget::~ScaledTarget() {
    Release();
}

void ScaledTarget::Release() {
    if (m_framebuffer != 0) glDeleteFramebuffers(1, &m_framebuffer);
    if (m_color != 0) glDeleteRenderbuffers(1, &m_color);
    if (m_depth != 0) glDeleteRenderbuffers(1, &m_depth);
    // Zeroed names let this run twice, and make the next Begin allocate again.
    m_framebuffer = m_color = m_depth = 0;
    m_size = glm::ivec2(0);
}

bool ScaledTarget::Begin(glm::ivec2 size) {
    // Just the latest refusal is kept: after 960x540 fails, 960x540 returns here at once, while
    // 800x450 is tried.
    if (size == m_refusedSize) return false;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_previous);
    if (size != m_size || m_framebuffer == 0) {
        Release();
        glGenFramebuffers(1, &m_framebuffer);
        glGenRenderbuffers(1, &m_color);
        glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // Restored before the check, so that after a refusal the caller's drawing lands where it
        // would have without Begin.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previous));
        if (!complete) {
            Log::Warning("A reduced-resolution framebuffer of {}x{} is not available; drawing at full size",
                         size.x, size.y);
            Release();
            m_refusedSize = size;
            return false;
        }
        m_size = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, size.x, size.y);
    return true;
}

void ScaledTarget::End(glm::ivec2 screenSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(m_previous));
    // Depth stays behind, so later passes cannot test against the scene; GL accepts GL_LINEAR for
    // colour alone.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, screenSize.x, screenSize.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previous));
    glViewport(0, 0, screenSize.x, screenSize.y);
}

}  // namespace engine::gl
