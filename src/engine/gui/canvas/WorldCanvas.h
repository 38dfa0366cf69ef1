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
    /// near, and sinks rather than leave the top of his view, where the counters are.
    bool _staysLegible = false;
    /// For a legible canvas, such as the guard's speech, that he must read wherever its speaker stands near his
    /// view: it also keeps close beside the gaze, clear of what lies at the sides of the screen.
    bool _keepsToTheMiddle = false;
};

} // namespace underbunk
