#include "player/digging/DigHandler.h"

#include "player/PlayerManager.h"
#include "player/dirt/PlayerHands.h"

namespace underbunk {
namespace {

constexpr float ToolSlideTime = 0.25f;

} // namespace

void DigHandler::Describe(Fields& fields) { fields.Required("digToolParent", _digToolParent); }

void DigHandler::HandleToolHide(bool isToolHidden) { _isToolHidden = isToolHidden; }

void DigHandler::HandleDigToolVisibility(bool isVisible) {
    if (isVisible && Player().GetPlayerHands()->AreHandsShown()) return;
    KillTweens(*_digToolParent);
    TweenLocalPosition(*_digToolParent, _baseDigToolParentPos + (isVisible ? Vec3() : Axis::Down), ToolSlideTime)
        .ThenKillTweens();
    _isToolVisible = isVisible;
}

Task<> DigHandler::RefreshCurrentDigTool(bool hideTool) {
    const PlayerUpgrade& upgrade = Upgrade(UpgradeType::ToolUpgrade);
    if (upgrade.UpgradeLevel() == PlayerUpgrade::NotOwned) co_return;
    if (_currentTool) _currentTool.As<Component>()->GetNode().Destroy();

    const UpgradeLevelData& level =
        upgrade.GetUpgradeData()->GetUpgradeLevelDatas().at(static_cast<std::size_t>(upgrade.UpgradeLevel()));
    const Ref<Node> tool = co_await level.UpgradeVisualItemTemplateReference.InstantiateAsync(_digToolParent);
    _currentTool = tool->GetComponent<IDigTool>();
    _isToolHidden = hideTool;
}

} // namespace underbunk
