#pragma once

#include "core/records/UpgradeDataSO.h"
#include "engine/Scripting.h"
#include "player/interaction/IDigTool.h"

namespace underbunk {

/// A dig tool, from the spoon up.
class ShovelTool final : public Component, public IDigTool {
public:
    void Describe(Fields& fields) override;

    ToolTransformData GetInHandTransformData() const override { return _inHandTransformData; }
    ToolTransformData GetHiddenTransformData() const override { return _hiddenTransformData; }
    /// The radius of its bite, in metres.
    float GetToolDigPower() const override;

    /// In the hand it has a fist round it, and is drawn over the world.
    void SetInHand(bool isInHand) const;

private:
    int _toolId = 0; ///< Its level.
    ToolTransformData _inHandTransformData;
    ToolTransformData _hiddenTransformData;
    Ref<Node> _fist;
};

/// That row of the tool upgrade's record, or its last for a level beyond. Throws std::out_of_range.
const UpgradeLevelData& ToolOfLevel(int level);

} // namespace underbunk
