#pragma once

#include "engine/gui/layout/Layout.h"
#include "engine/render/Listed.h"

namespace underbunk {

/// The root of an interface that stands in the world, in its node's XY plane and centred on it. It
/// reads rightly from both sides, hides behind what stands before it, and takes no fingers.
class WorldCanvas final : public Listed<WorldCanvas> {
public:
    void Describe(Fields& fields) override;

    Placement RootPlacement() const;
    /// From canvas units to the world, for a viewer there; absent when he is too far off to see it.
    std::optional<Mat4> ToWorld(const Pose& viewer) const;

private:
    void Awake() override;

    Vec2 _size{400, 200};
    float _unitsPerMetre = 400;
    float _visibleDistance = 20;
    bool _facesCamera = false;
    /// For speech. It shows in front of what stands close before it, stops growing as the viewer comes
    /// near, and keeps to the middle of his view rather than go up or aside, where the counters are.
    bool _staysLegible = false;
};

} // namespace underbunk
