/*
 * Reads a lamp's settings and works out how brightly it shines, given the state of its bulb.
 */
#include "engine/render/lighting/PointLight.h"

#include "engine/scene/References.h"

#include <algorithm>

namespace underbunk {

void PointLight::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("intensity", _intensity);
    fields.Optional("range", _range);
    // The parent's renderer is set first, so that a "bulb" in the data can replace it.
    if (const Node* parent = GetNode().Parent()) _bulb = parent->GetComponent<MeshRenderer>();
    fields.Optional("bulb", _bulb);
    fields.Optional("bulbMaterial", _bulbMaterial);
    if (_range <= 0) fields.Fail("\"range\" must be above 0");
}

float PointLight::ShownIntensity() const {
    if (!_bulb || _bulbMaterial < 0 || _bulbMaterial >= _bulb->MaterialCount()) return _intensity;
    const SharedMaterial& glass = _bulb->Materials()[_bulbMaterial];
    // Glass that has no emission cannot glow, so it says nothing about the lamp and must not put
    // it out.
    if (!glass || glass->GetSurface().emission == Colors::Black) return _intensity;
    if (!glass->HasKeyword(Material::EmissionKeyword)) return 0;
    const Color color = glass->GetColor();
    // The brightest channel dims the lamp: intensity 2 with a colour of (0.5, 0.25, 0) gives 1.
    return _intensity * std::max({color.r, color.g, color.b});
}

} // namespace underbunk
