#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Listed.h"
#include "engine/render/camera/CameraNoise.h"
#include "engine/scene/Node.h"

namespace underbunk {

/// A point of view. In Phase::Cameras each live one moves its node to the target that it follows and
/// turns it to the one that it looks at (with one node for both, it takes that node's rotation). The
/// one of the highest "priority", the last enabled among equals, then poses the main Camera. A
/// "followOffset" keeps it that far from the followed node, in that node's own axes.
class VirtualCamera final : public Listed<VirtualCamera> {
public:
    void Describe(Fields& fields) override;

    Ref<Node> Follow() const { return _follow; }
    void SetFollow(Ref<Node> target) { _follow = target; }
    Ref<Node> LookAt() const { return _lookAt; }
    void SetLookAt(Ref<Node> target) { _lookAt = target; }

    /// Absent when the node has none.
    Ref<CameraNoise> Noise() const { return GetNode().GetComponent<CameraNoise>(); }

private:
    class Director;

    void Awake() override;
    void Track() const;
    void Drive(Node& camera) const;

    Ref<Node> _follow;
    Ref<Node> _lookAt;
    Vec3 _followOffset{};
    int _priority = 10;
};

} // namespace underbunk
