/*
 * Switches the bulbs between lit and dark: emission changes at once, while the colour fades to
 * white or black over a second.
 */
#include "world/prison/PrisonLamps.h"

#include "engine/render/MeshRenderer.h"

namespace underbunk {
namespace {

constexpr int BulbMaterial = 1;
constexpr float BulbFadeSeconds = 1;

} // namespace

void PrisonLamp::Describe(Fields& fields) { fields.Required("prisonLampRenderer", PrisonLampRenderer); }

void PrisonLamps::Describe(Fields& fields) { fields.Required("prisonLamps", _prisonLamps); }

void PrisonLamps::UpdatePrisonLight(bool areLightEnabled) const {
    for (const PrisonLamp& lamp : _prisonLamps) {
        if (lamp.PrisonLampRenderer->MaterialCount() <= BulbMaterial) return;

        Material& bulb = lamp.PrisonLampRenderer->OwnMaterial(BulbMaterial);
        bulb.SetKeyword(Material::EmissionKeyword, areLightEnabled);
        // Ends a fade still under way; otherwise two would write the same colour when the light
        // changes twice within a second.
        KillTweens(bulb);
        const auto get = [&bulb] { return bulb.GetColor(); };
        const auto set = [&bulb](Color color) { bulb.SetColor(color); };
        TweenValue(bulb, get, set, areLightEnabled ? Colors::White : Colors::Black, BulbFadeSeconds).ThenKillTweens();
    }
}

} // namespace underbunk
