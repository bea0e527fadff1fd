/*
 * Turns GLSL source text into a linked GL program and remembers where its uniforms are. Build
 * compiles both stages through Compile, links them, and replaces the held program only once the
 * new one has linked. Uniform looks a name up in GL once and answers from the map after that. A GL
 * context must be current for building, lookups and destruction.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/core/Log.h"

#include <vector>

namespace engine::gl {
namespace {

GLuint Compile(GLenum stage, std::string_view name, std::string_view defines, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    // The version line must come before the rest of the source, so the header goes first. Lengths
    // are passed because a string_view need not end in a zero; empty defines may have a null
    // pointer, so they become "" with length 0.
    const char* parts[] = {kGlslHeader.data(), defines.empty() ? "" : defines.data(), source.data()};
    const GLint lengths[] = {static_cast<GLint>(kGlslHeader.size()), static_cast<GLint>(defines.size()),
                             static_cast<GLint>(source.size())};
    glShaderSource(shader, 3, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so that a driver without a message still gives a valid empty
    // string to log.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Log::Error("Shader '{}' ({}) does not compile: {}", name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (m_program != 0) glDeleteProgram(m_program);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource, std::string_view defines) {
    m_name = name;
    // Both stages are compiled before either result is checked, so one run logs the errors of
    // both.
    const GLuint vs = Compile(GL_VERTEX_SHADER, name, defines, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, name, defines, fragmentSource);
    if (vs == 0 || fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        if (fs != 0) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error("Shader '{}' does not link: {}", name, log);
        glDeleteProgram(program);
        return false;
    }
    if (m_program != 0) glDeleteProgram(m_program);
    m_program = program;
    // Locations hold for one linked program, so those of the replaced one must not be reused.
    m_uniforms.clear();
    return true;
}

GLint ShaderProgram::Uniform(const char* name) {
    auto it = m_uniforms.find(name);
    if (it != m_uniforms.end()) return it->second;
    // A name that is not an active uniform gives -1, and that is cached as well.
    const GLint location = glGetUniformLocation(m_program, name);
    m_uniforms.emplace(name, location);
    return location;
}

}  // namespace engine::gl
