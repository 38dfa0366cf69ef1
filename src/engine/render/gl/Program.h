#pragma once

#include "engine/base/Math.h"

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace underbunk::gl {

/// A vertex and a fragment shader of content/shaders. The files name no version and no default
/// precision, and may `#include "other.glsl"`. Like all of this namespace it needs a current context:
/// make it while drawing, and keep it in state of the Engine.
class Program {
public:
    /// Takes file names, such as "sky.vert". Throws ContentError with the compiler's words.
    Program(const std::string& vertexFile, const std::string& fragmentFile,
            const std::vector<std::string>& defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    // The program must be in use. A uniform that it does not have is skipped.
    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, Vec2 value) const;
    void Set(std::string_view name, Vec3 value) const;
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, const Mat4& value) const;
    void Set(std::string_view name, std::span<const Vec4> values) const;

private:
    GLint Location(std::string_view name) const;

    GLuint _id = 0;
    mutable std::map<std::string, GLint, std::less<>> _locations;
};

} // namespace underbunk::gl
