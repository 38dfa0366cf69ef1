/*
 * Offers the next level of one upgrade and sells it for toilet paper. ReloadSellableItem stores
 * the seller's callbacks, picks the level and loads its model; until ShowModel has put that up,
 * CanBeInteracted refuses. HandleBuy takes the payment and grants the level at once, then the
 * paper animation and HandOver play out the exchange. The bought event comes last, and the seller
 * answers it with the next reload.
 */
#include "world/inmates/SellableItemObject.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ports/IToast.h"
#include "engine/physics/Collider.h"
#include "player/PlayerManager.h"
#include "player/body/PaperObject.h"
#include "player/body/PlayerObject.h"
#include "player/digging/DigHandler.h"
#include "player/energy/EnergyHandler.h"
#include "player/interaction/GrabHandler.h"
#include "world/environment/EntitiesManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/furniture/FurnitureHandler.h"
#include "world/prison/PrisonBuilding.h"

namespace underbunk {
namespace {

constexpr float FullRefill = 2147483648.0f;
constexpr float HandOverSeconds = 0.45f;

/// Tells the player what is in the way when they are not.
bool AreHandsFreeToCarry() {
    // The tool is checked first, so its message wins when the hands are busy as well.
    if (!Player().GetDigHandler()->IsToolHidden()) {
        ShowToast("ui_put_aside_tool_first");
        return false;
    }
    const bool areBusy = Player().GetGrabHandler()->CurrentGrabbableItem() || Player().IsStoolModeActive();
    if (areBusy) ShowToast("ui_your_hands_are_busy");
    return !areBusy;
}

} // namespace

void SellableItemObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("upgradeType", _upgradeType);
    fields.Required("collider", _collider);
}

InteractionActions SellableItemObject::GetInteractionActions() const {
    const InteractionActions actions = BaseInteractableObject::GetInteractionActions();
    // Buying for later is offered just while there is a food container.
    return Furniture().HasFoodContainer() ? actions : Without(actions, {InteractionActionType::BuyForLater});
}

std::string SellableItemObject::GetObjectName() const { return Localized(_currentUpgradeLevelData.UpgradeNameKey); }

bool SellableItemObject::CanBeInteracted() const {
    // The model is absent between payment and the next ShowModel, which rules out a second
    // purchase in that time.
    return _currentSpawnedItem && GetNode().IsActiveInHierarchy() && CanUpgrade() && !Player().IsStoolModeActive();
}

void SellableItemObject::EndInteraction(bool isRefresh) {
    BaseInteractableObject::EndInteraction(isRefresh);
    ShowPriceCloud(false);
}

void SellableItemObject::ShowPriceCloud(bool isShown) const {
    if (_priceCloudVisibilityAction) _priceCloudVisibilityAction(isShown);
}

void SellableItemObject::Interact(InteractionActionType action) {
    if (!CanBeInteracted()) return;
    BaseInteractableObject::Interact(action);
    // Free hands are asked for, and their messages shown, just when buying for later; a plain Buy
    // skips the check.
    if (action == InteractionActionType::Buy ||
        (action == InteractionActionType::BuyForLater && AreHandsFreeToCarry())) {
        HandleBuy(action);
        ReportInteraction(InteractionActionType::Buy);
    }
}

int SellableItemObject::GetItemCost(bool afterDiscount) const {
    const auto cost = static_cast<float>(_itemCost);
    // Respect is the fraction taken off. A cost of 10 at respect 0.25 gives 7.5, rounded to 8; at
    // 0.75 it gives 2.5, rounded to 2, since halves go to the even number.
    return afterDiscount ? RoundHalfToEven(cost - Prison().GetPrisonRespect() * cost) : _itemCost;
}

bool SellableItemObject::CanUpgrade() const {
    return _upgradeType == UpgradeType::EnergyRestoreUpgrade || !Upgrade(_upgradeType).IsMaxLevel();
}

Task<> SellableItemObject::ReloadSellableItem(std::function<void()> actionAfterBuyClicked,
                                              std::function<void(bool)> priceCloudVisibilityAction,
                                              Vec3 targetPaperAnimationPos) {
    _actionAfterBuyClicked = std::move(actionAfterBuyClicked);
    _priceCloudVisibilityAction = std::move(priceCloudVisibilityAction);
    _targetPaperAnimationPos = targetPaperAnimationPos;
    // The old model goes even when there is no further level, so a sold-out item shows nothing.
    ClearCurrentItem();
    if (!CanUpgrade()) co_return;

    const PlayerUpgrade& upgrade = Upgrade(_upgradeType);
    // From level 2 the offer is 3. At the maximum just the energy refill gets this far, and it
    // offers entry 0 again. The index has to exist in the data, as at() throws otherwise.
    const int level = upgrade.IsMaxLevel() ? 0 : upgrade.UpgradeLevel() + 1;
    _currentUpgradeLevelData = upgrade.GetUpgradeData()->GetUpgradeLevelDatas().at(static_cast<std::size_t>(level));
    _itemCost = _currentUpgradeLevelData.UpgradeCost;
    const Ref<Node> model =
        co_await _currentUpgradeLevelData.UpgradeVisualItemTemplateReference.InstantiateAsync(&GetNode());
    ShowModel(*model);
}

void SellableItemObject::ShowModel(Node& model) {
    // Another reload may have put up its model while this one was loading; clearing again keeps
    // two from showing together.
    ClearCurrentItem();
    _currentSpawnedItem = &model;
    model.SetLayerWithChildren(GetNode().Layer());
    model.SetLocalPosition(_currentUpgradeLevelData.VisualItemTemplatePosition);
    model.SetLocalEulerAngles(_currentUpgradeLevelData.VisualItemTemplateRotationEuler);
    model.SetLocalScale(_currentUpgradeLevelData.VisualItemTemplateScale);
    // The look must meet the offer, and never a tool that could be taken for nothing.
    for (const Ref<Collider>& collider : model.GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);
    // HandleBuy switched this off at the last sale.
    _collider->SetEnabled(true);
}

void SellableItemObject::ClearCurrentItem() {
    // The member is emptied before the node is destroyed, so it never refers to a destroyed model.
    // With no model this does nothing.
    if (const Ref<Node> model = std::exchange(_currentSpawnedItem, nullptr)) model->Destroy();
}

// Does nothing if the player cannot pay or the paper of an earlier payment is still in flight. The
// price is worked out once, so the check, the payment and the animation agree on it.
void SellableItemObject::HandleBuy(InteractionActionType action) {
    const int price = GetItemCost(true);
    const Ref<PlayerManager> player = PlayerManager::Instance();
    const Ref<PaperObject> paper = Player().GetPaperObject();
    if (!player->CanPlayerBuy(PlayerCurrencyType::ToiletPaper, static_cast<float>(price)) || paper->IsAnimPlaying())
        return;

    // Price, level and refill change hands in one moment, so that no save holds the one without the others.
    player->RemovePlayerCurrency(PlayerCurrencyType::ToiletPaper, static_cast<float>(price));
    // Sets the level that was on offer instead of adding one, which is what lets the refill go
    // from its maximum back to entry 0.
    Upgrade(_upgradeType).ChangeUpgradeLevel(_currentUpgradeLevelData.UpgradeLevel, true);
    // A refill bought for later restores no energy here.
    if (_upgradeType == UpgradeType::EnergyRestoreUpgrade && action != InteractionActionType::BuyForLater)
        Player().GetEnergyHandler()->RestoreEnergy(FullRefill);

    _collider->SetEnabled(false);
    if (_actionAfterBuyClicked) _actionAfterBuyClicked();
    // The model leaves the member but lives on in the callback, so a reload in the meantime cannot
    // destroy it before it is handed over.
    const Ref<Node> model = std::exchange(_currentSpawnedItem, nullptr);
    paper->PlayPaperAnimation(WhileAlive(this, [this, model] { HandOver(model); }), _targetPaperAnimationPos, price);
}

void SellableItemObject::HandOver(Ref<Node> model) {
    PlaySound(SoundType::ItemGet, true);
    TweenPosition(*model, Player().Position(), HandOverSeconds).ThenKillTweens().OnComplete(this, [this, model] {
        model->Destroy();
        // Raised after the model is gone, because the seller reacts by loading the next one into
        // the same place.
        e_onSellableItemBought.Raise();
    });
}

} // namespace underbunk
