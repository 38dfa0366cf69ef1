#include "world/prison/PrisonLamps.h"

#include "engine/render/MeshRenderer.h"

namespace underbunk {
namespace {

constexpr int BulbMaterial = 1;
constexpr float BulbFadeSeconds = 1;

} // namespace

void PrisonLamps::Describe(Fields& fields) { fields.Required("prisonLampRenderers", _prisonLampRenderers); }

void PrisonLamps::UpdatePrisonLight(bool areLightEnabled) const {
    for (const Ref<MeshRenderer>& lamp : _prisonLampRenderers) {
        if (lamp->MaterialCount() <= BulbMaterial) return;

        Material& bulb = lamp->OwnMaterial(BulbMaterial);
        bulb.SetKeyword(Material::EmissionKeyword, areLightEnabled);
        KillTweens(bulb);
        const auto get = [&bulb] { return bulb.GetColor(); };
        const auto set = [&bulb](Color color) { bulb.SetColor(color); };
        TweenValue(bulb, get, set, areLightEnabled ? Colors::White : Colors::Black, BulbFadeSeconds).ThenKillTweens();
    }
}

} // namespace underbunk
