/*
 * Lets the player take a first tool from the shelf, and shows that tool only while the tool
 * upgrade is not owned. Taking it hands the spoon to the DigHandler, sets the upgrade to level 0
 * and brings the tool into view.
 */
#include "player/digging/SpoonObject.h"

#include "core/ports/Tutorial.h"
#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"
#include "player/ports/IPrison.h"

namespace underbunk {
namespace {

/// It shrinks from this on its way to the hand.
constexpr float TakenSpoonScale = 5;

bool HasNoTool() { return Upgrade(UpgradeType::ToolUpgrade).UpgradeLevel() == PlayerUpgrade::NotOwned; }

} // namespace

void SpoonObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("spoonObject", _spoonObject);
}

void SpoonObject::OnEnable() {
    // Whether the spoon still lies here depends on the upgrade's level, so it is decided when the
    // game reports that it is initialized.
    GameManager::e_OnGameInitialized.SubscribeWhileEnabled(this,
                                                           [this] { _spoonObject->GetNode().SetActive(HasNoTool()); });
}

bool SpoonObject::CanBeInteracted() const { return HasNoTool() && Tutorial::AllowsTakingSpoon(); }

void SpoonObject::Interact(InteractionActionType action) {
    // Ownership is checked again here, so a take that arrives once a tool is owned changes
    // nothing.
    if (action != InteractionActionType::Take || !HasNoTool()) return;
    if (Player().IsStoolModeActive()) Port<IPrison>()->ResetStool();

    DigHandler& digging = *Player().GetDigHandler();
    // The scale is set before equipping because the flight to the hand starts from it.
    _spoonObject->GetNode().SetLocalScale(TakenSpoonScale);
    digging.EquipShovelTool(_spoonObject, false, false, false);
    Upgrade(UpgradeType::ToolUpgrade).ChangeUpgradeLevel(0, false);
    digging.HandleDigToolVisibility(true);
    ReportInteraction(action);
}

} // namespace underbunk
