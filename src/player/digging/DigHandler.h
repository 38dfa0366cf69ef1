#pragma once

#include "engine/Scripting.h"
#include "engine/physics/Physics.h"
#include "player/interaction/IDigTool.h"

#include <optional>

namespace underbunk {

/// Holds the dig tool, and digs with it.
class DigHandler final : public Component {
public:
    Event<> e_OnPlayerDigged;

    void Describe(Fields& fields) override;

    /// One request to dig, for every frame in which the button is held.
    void HandleDig();
    /// The dirt before the player, if he can dig it.
    std::optional<RaycastHit> CanDig() const;
    /// As of the last probe.
    bool IsDiggingPossible() const { return _isDiggingPossible; }
    bool IsPlayingDigAnimation() const { return IsTweening(*_digToolParent); }

    int LastDigDay() const { return _lastDigDay; }
    void SetLastDigDay(int dayNumber) { _lastDigDay = dayNumber; }

    bool IsToolEquipped() const { return static_cast<bool>(_currentTool); }
    /// The tool lies under the bed.
    bool IsToolHidden() const { return _isToolHidden; }
    void SetToolHidden(bool isHidden) { _isToolHidden = isHidden; }
    /// Puts the tool under the bed, or takes it back.
    void HandleToolHide(bool isToolHidden);
    /// Slides the tool out of view, or back unless the hands are full of dirt.
    void HandleDigToolVisibility(bool isVisible);
    /// Replaces the tool by a fresh one of the player's level.
    Task<> RefreshCurrentDigTool(bool hideTool);

private:
    void Awake() override { _baseDigToolParentPos = _digToolParent->LocalPosition(); }

    Ref<Node> _digToolParent;

    Vec3 _baseDigToolParentPos;
    Ref<IDigTool> _currentTool;
    int _lastDigDay = 0;
    bool _isDiggingPossible = false;
    bool _isToolHidden = false;
    bool _isToolVisible = true;
};

} // namespace underbunk
