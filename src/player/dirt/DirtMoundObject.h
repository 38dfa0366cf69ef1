#pragma once

#include "player/interaction/BaseInteractableObject.h"

#include <vector>

namespace underbunk {

/// How high the pile gets with one tool.
struct DirtMoundMaxLevelPositionData {
    void Describe(Fields& fields);

    int ToolId = 0;
    int MaxDirtMoundLevel = 0;
};

/// The pile that digging raises in the cell. Any of it gives the player away to the guard.
class DirtMoundObject final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    InteractionActions GetInteractionActions() const override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType action) override;

    /// 0 is no pile.
    int CurrentDirtMoundLevel() const { return _currentDirtMoundLevel; }
    bool IsDirtMoundOnWarningLevel() const { return _currentDirtMoundLevel > 0; }
    /// The highest level for the player's tool.
    int GetDirtMoundMaxLevelPosition() const;
    /// A level above the highest is ignored.
    void UpdateDirtMoundLevel(int dirtMoundLevel);

    /// Fills the player's hands from the pile.
    void HandleDirtMoundTake();
    /// Clears the pile for the action's cost, if that action is on offer.
    void TryRemoveAll(InteractionActionType removeAllAction);
    /// Brings the pile's look in line with its level.
    void UpdateDirtMound();

private:
    void OnEnable() override;
    void Start() override { UpdateDirtMound(); }

    void TryTake();

    std::vector<DirtMoundMaxLevelPositionData> _dirtMoundMaxLevelPositionBy;
    std::vector<Vec3> _dirtMountLevelPositions; ///< Local, one for each level from 0.
    /// One for each position. A small pile that was only sunk into the floor would hang into the tunnel.
    std::vector<float> _dirtMoundLevelScales;
    Ref<Node> _exclamationMarkObject;

    int _currentDirtMoundLevel = 0;
};

} // namespace underbunk
