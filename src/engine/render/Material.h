#pragma once

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/io/Fields.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace underbunk {

class Material;

/// A material that others may use too. In content, a file ("materials/Ghost.json") or the same
/// object inline: {"shader": "Lit", "color": "#C04030", "emission": "#FFEEAA", "isTranslucent": false,
/// "isMetal": false, "floats": {"_BlendValue": 0}, "keywords": ["_EMISSION"]}, every member optional.
using SharedMaterial = std::shared_ptr<const Material>;

enum class Shader : std::uint8_t {
    Lit,   ///< Vertex colour times material colour, under all lights.
    Ghost, ///< The material's colour alone, brighter towards the edges.
    Dirt,  ///< Strata, pebbles and grain by the position in the world.
    Puff,  ///< The soft discs of a ParticleEmitter.
    Sky,
};

/// How a surface looks.
class Material final : public Object {
public:
    /// While this keyword is on, the surface glows with its emission times its colour.
    static constexpr std::string_view EmissionKeyword = "_EMISSION";
    /// A float from 0 to 1 that breaks up a Lit surface.
    static constexpr std::string_view CrackingProgress = "_CrackingProgress";
    /// A float that takes the Sky from day at 0 to night at 1.
    static constexpr std::string_view BlendValue = "_BlendValue";

    /// What a material is for good.
    struct Surface {
        Shader shader = Shader::Lit;
        Color emission = Colors::Black;
        bool isTranslucent = false;
        bool isMetal = false;
    };

    Material() = default;
    explicit Material(const Surface& surface) { _values.surface = surface; }

    /// Reads each file once. Throws ContentError.
    static SharedMaterial Load(const std::string& path);

    void Describe(Fields& fields);
    std::shared_ptr<Material> Copy() const;

    const Surface& GetSurface() const { return _values.surface; }

    Color GetColor() const { return _values.color; }
    void SetColor(Color color) { _values.color = color; }

    /// 0 for one that was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    bool HasKeyword(std::string_view keyword) const { return _values.keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool isOn);

private:
    struct Values {
        Surface surface;
        Color color;
        std::map<std::string, float, std::less<>> floats;
        std::set<std::string, std::less<>> keywords;
    };

    Values _values;
};

void Read(const ContentValue& source, SharedMaterial& material);

} // namespace underbunk
