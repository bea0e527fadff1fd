#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

// Every shader is written for GLSL 3.30 within what GLSL ES 3.00 also accepts, so a phone
// build only swaps this first line (and adds a precision statement).
inline constexpr std::string_view kGlslHeader = "#version 330 core\n";

// A linked vertex + fragment program with cached uniform locations.
class ShaderProgram {
  public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Sources without the version line; `defines` ("#define X 1" lines) go right after it.
    // Logs the compiler's message and returns false on failure.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
               std::string_view defines = {});
    bool IsValid() const { return m_program != 0; }
    void Use() const { glUseProgram(m_program); }
    GLint Uniform(const char* name);

  private:
    GLuint m_program = 0;
    std::string m_name;
    std::unordered_map<std::string, GLint> m_uniforms;
};

}  // namespace engine::gl
