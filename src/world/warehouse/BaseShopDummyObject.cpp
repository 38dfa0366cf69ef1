/*
 * Ties a thing on display to its price label. The name is asked of the label, and a purchase is
 * handed to the label's TryBuyItem, which checks, charges and delivers.
 */
#include "world/warehouse/BaseShopDummyObject.h"

#include "core/localization/LocalizationSystem.h"
#include "world/warehouse/PriceLabelObjectBase.h"

namespace underbunk {

void BaseShopDummyObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("targetPriceLabel", _targetPriceLabel);
    fields.Optional("objectLocalizationKey", _objectLocalizationKey);
}

std::string BaseShopDummyObject::GetObjectName() const { return _targetPriceLabel->GetObjectName(); }

// The label's base check has no test for an active node. Here a hidden thing, such as one already
// sold, refuses the player.
bool BaseShopDummyObject::CanBeInteracted() const { return GetNode().IsActiveInHierarchy() && IsPlayerFreeToShop(); }

void BaseShopDummyObject::Interact(InteractionActionType action) {
    BaseInteractableObject::Interact(action);
    if (action == InteractionActionType::Buy) _targetPriceLabel->TryBuyItem();
}

std::string BaseShopDummyObject::GetObjectDescription() const {
    return _objectLocalizationKey.empty() ? std::string() : Localized(_objectLocalizationKey);
}

} // namespace underbunk
