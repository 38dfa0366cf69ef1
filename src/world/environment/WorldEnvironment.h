#pragma once

#include "engine/Scripting.h"
#include "player/ports/IPrison.h"
#include "world/prison/PrisonBuilding.h"

namespace underbunk {

/// The root of the world: the prison and the ground under it. The player reaches both through it.
class WorldEnvironment final : public Component, public IPrison {
public:
    void Describe(Fields& fields) override;

    Ref<PrisonBuilding> GetPrisonBuilding() const { return _prisonBuilding; }
    Ref<Node> GetDigPosTransform() const { return _digPosTransform; }

    /// Fills the tunnel in for good, or only has the terrain rebuild its meshes.
    Task<> ResetDiggableTerrain(bool onlyRefresh);

    void ResetPrison(bool resetHole) override;
    void FillInHole() override;
    void ClearItemTable() override;
    Ref<DirtMoundObject> GetDirtMoundObject() const override;
    Ref<ToiletObject> GetCurrentToilet() const override;
    Ref<Node> GetHiddenToolTransform() const override;
    void ResetStool() override;
    bool IsGuardIdle() const override;
    void SetHoleCheckingFlag(bool isHoleCheckOff) override;

private:
    void Awake() override;

    Ref<PrisonBuilding> _prisonBuilding;
    Ref<Node> _digPosTransform;
    Ref<Node> _holeResetPos;
};

} // namespace underbunk
