/*
 * Builds shader programs from content files and sets their uniforms. The constructor expands
 * includes, puts a common preamble before both stages, compiles and links; a failure at any of
 * these steps ends in a ContentError. Afterwards Set looks each uniform up by name through a cache
 * that lasts as long as the program.
 */
#include "engine/render/gl/Program.h"

#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace underbunk::gl {
namespace {

std::string ReadShader(const std::string& file, int depth = 0) {
    constexpr int MaxDepth = 8;
    // Nested includes may reach depth 8. A file that includes itself would recurse forever without
    // this limit.
    if (depth > MaxDepth) throw ContentError(fmt::format("shaders/{}: shaders include each other", file));
    const std::string text = Content::Read("shaders/" + file);
    std::string source;
    for (const std::string_view line : Split(text, '\n')) {
        const bool isInclude = line.starts_with("#include \"");
        // Splitting at the quotes leaves the file name as piece 1. The directive must start its
        // line, and whatever follows the closing quote is dropped.
        source += isInclude ? ReadShader(std::string(Split(line, '"')[1]), depth + 1) : std::string(line) + '\n';
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts as long as the program.
}

// Joins the linker's log with those of both shaders. It needs the shaders still attached, so call
// it before the program is deleted.
std::string ComplaintsOf(GLuint program) {
    std::array<char, 2048> text{};
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    std::string complaints = text.data();
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) {
        // Cleared so that a call that writes nothing does not repeat the previous log.
        text[0] = '\0';
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        complaints += fmt::format("\n{}", text.data());
    }
    return std::string(Trim(complaints));
}

} // namespace

Program::Program(const std::string& vertexFile, const std::string& fragmentFile,
                 const std::vector<std::string>& defines) {
    // GLSL wants #version before everything else, so the defines and the file's text follow it.
    // Line numbers in compiler messages count this joined text.
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const std::string& define : defines) preamble += fmt::format("#define {}\n", define);
    // Both files are read before the program is created: a constructor that throws runs no
    // destructor, so nothing may be held yet.
    const std::string vertexSource = preamble + ReadShader(vertexFile);
    const std::string fragmentSource = preamble + ReadShader(fragmentFile);

    _id = glCreateProgram();
    Attach(_id, GL_VERTEX_SHADER, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    // Compilation is not checked on its own, since a shader that failed to compile also makes the
    // link fail.
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;

    const std::string complaints = ComplaintsOf(_id);
    glDeleteProgram(_id);
    throw ContentError(fmt::format("shaders/{} with shaders/{}: {}", vertexFile, fragmentFile, complaints));
}

Program::~Program() { glDeleteProgram(_id); }

void Program::Use() const { glUseProgram(_id); }

void Program::Set(std::string_view name, int value) const { glUniform1i(Location(name), value); }

void Program::Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }

void Program::Set(std::string_view name, Vec2 value) const { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }

void Program::Set(std::string_view name, Vec3 value) const { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }

void Program::Set(std::string_view name, Vec4 value) const { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }

void Program::Set(std::string_view name, const Mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), glm::value_ptr(values[0]));
}

GLint Program::Location(std::string_view name) const {
    auto found = _locations.find(name);
    if (found == _locations.end()) {
        // A missing uniform is remembered as -1, which the glUniform calls ignore.
        found = _locations.emplace(name, glGetUniformLocation(_id, std::string(name).c_str())).first;
    }
    return found->second;
}

} // namespace underbunk::gl
