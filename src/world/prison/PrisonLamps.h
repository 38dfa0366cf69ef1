#pragma once

#include "engine/Scripting.h"

#include <vector>

namespace underbunk {

class MeshRenderer;

/// The ceiling lamps. The second material of each is its bulb.
class PrisonLamps final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stops at the first lamp that has no bulb.
    void UpdatePrisonLight(bool areLightEnabled) const;

private:
    std::vector<Ref<MeshRenderer>> _prisonLampRenderers;
};

} // namespace underbunk
