#pragma once

#include "engine/Scripting.h"

#include <vector>

namespace underbunk {

class MeshRenderer;

struct PrisonLamp {
    void Describe(Fields& fields);

    Ref<MeshRenderer> PrisonLampRenderer; ///< Its second material is the bulb.
};

/// The ceiling lamps.
class PrisonLamps final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stops at the first lamp that has no bulb.
    void UpdatePrisonLight(bool areLightEnabled) const;

private:
    std::vector<PrisonLamp> _prisonLamps;
};

} // namespace underbunk
