/*
 * Compiles one scene shader four times, with light and texture switched by preprocessor defines,
 * and feeds the resulting programs their uniforms. Build has to succeed first; SetFrame then gives
 * the four programs the frame's values, and Use picks one for the draws that follow. Emission is
 * the one value set per Use instead of per frame.
 */
#include "engine/render/gl/ScenePrograms.h"

#include "engine/render/gl/Shaders.h"

#include <string>

namespace engine::gl {
namespace {

// Lit counts 2 and textured 1, so lit without a texture is slot 2 and both together slot 3.
std::size_t Index(bool lit, bool textured) {
    return (lit ? 2u : 0u) + (textured ? 1u : 0u);
}

}  // namespace

bool ScenePrograms::Build() {
    for (bool lit : {false, true}) {
        for (bool textured : {false, true}) {
            Variant& v = m_variants[Index(lit, textured)];
            const std::string defines = std::string("#define LIT ") + (lit ? "1" : "0") +
                                        "\n#define TEXTURED " + (textured ? "1" : "0") + "\n";
            if (!v.program.Build("scene", shaders::kSceneVertex, shaders::kSceneFragment, defines))
                return false;
            ShaderProgram& p = v.program;
            v.viewProjection = p.Uniform("u_viewProjection");
            v.cameraPosition = p.Uniform("u_cameraPosition");
            v.lightDirection = p.Uniform("u_lightDirection");
            v.lightColor = p.Uniform("u_lightColor");
            v.ambient = p.Uniform("u_ambient");
            v.fog = p.Uniform("u_fog");
            v.fogColor = p.Uniform("u_fogColor");
            v.emission = p.Uniform("u_emission");
            // glUniform writes to the current program, hence Use first. A variant that does not
            // use a uniform gets location -1, which GL silently ignores.
            p.Use();
            glUniform1i(p.Uniform("u_texture"), 0);
        }
    }
    return true;
}

void ScenePrograms::SetFrame(const SceneFrame& frame) {
    // Uniform values belong to a program, so a frame's values must reach them all. The last
    // variant is left current: call Use before drawing.
    for (Variant& v : m_variants) {
        v.program.Use();
        glUniformMatrix4fv(v.viewProjection, 1, GL_FALSE, &frame.viewProjection[0][0]);
        glUniform3fv(v.cameraPosition, 1, &frame.cameraPosition[0]);
        glUniform3fv(v.lightDirection, 1, &frame.lightDirection[0]);
        glUniform3fv(v.lightColor, 1, &frame.lightColor[0]);
        glUniform3fv(v.ambient, 1, &frame.ambient[0]);
        glUniform3fv(v.fog, 1, &frame.fog[0]);
        glUniform3fv(v.fogColor, 1, &frame.fogColor[0]);
    }
}

void ScenePrograms::Use(bool lit, bool textured, const glm::vec3& emission) {
    Variant& v = m_variants[Index(lit, textured)];
    v.program.Use();
    glUniform3fv(v.emission, 1, &emission[0]);
}

}  // namespace engine::gl
