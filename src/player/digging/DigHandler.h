#pragma once

#include "engine/Scripting.h"
#include "engine/physics/Physics.h"
#include "player/digging/ShovelTool.h"

#include <optional>

namespace underbunk {

/// Holds the dig tool, and digs with it. The tool is in one of three places: raised in its holder,
/// slid out of view with the holder, or under the bed.
class DigHandler final : public Component {
public:
    /// Once for every stroke that has taken its bite.
    Event<> e_OnPlayerDigged;

    void Describe(Fields& fields) override;

    /// One request to dig, for every frame in which the button is held.
    void HandleDig();
    /// The dirt before the player, if he can dig it.
    std::optional<RaycastHit> CanDig() const;
    /// As of the last probe.
    bool IsDiggingPossible() const { return _isDiggingPossible; }
    /// Also while the tool slides.
    bool IsPlayingDigAnimation() const { return IsTweening(*_digToolParent); }

    int LastDigDay() const { return _lastDigDay; }
    void SetLastDigDay(int dayNumber) { _lastDigDay = dayNumber; }

    bool IsToolEquipped() const { return static_cast<bool>(_currentTool); }
    /// The tool lies under the bed.
    bool IsToolHidden() const { return _isToolHidden; }
    void SetToolHidden(bool isHidden) { _isToolHidden = isHidden; }
    /// Puts the tool under the bed, or takes it back. Ignored while it is on its way.
    void HandleToolHide(bool isToolHidden);
    /// Slides the tool out of view, or back unless the hands are full of dirt.
    void HandleDigToolVisibility(bool isVisible);
    /// A tool that is not taken instantly flies to the hand, and is then replaced by a fresh one.
    void EquipShovelTool(Ref<ShovelTool> shovelTool, bool instant, bool hideTool, bool changeLayer);
    /// Replaces the tool by a fresh one of the player's level.
    Task<> RefreshCurrentDigTool(bool hideTool);

private:
    void Awake() override;
    void Update() override;

    void OnUpgradeStateChanged();
    std::optional<RaycastHit> ToolRay(float range) const;
    void TellWhyNot();
    const char* RefusalReason() const;
    void OnDigCompleted(Vec3 point);
    void PlayDigAnimation();
    void StopDigAnimation(float duration);

    int _textureIndex = 0;
    float _digRange = 0;
    float _digCheckTimeout = 0;
    Ref<Node> _digToolParent;

    Vec3 _baseDigToolParentPos;
    Ref<ShovelTool> _currentTool;
    float _currentDigCheckTimeout = 0;
    int _lastDigDay = 0;
    double _refusalToldUntil = 0;
    bool _isDiggingPossible = false;
    bool _isToolHidden = false;
    bool _isToolVisible = true;
    bool _wasPlayerCatched = false; ///< Until the next refresh: an upgrade then goes under the bed.
};

} // namespace underbunk
