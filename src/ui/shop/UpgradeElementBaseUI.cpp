/*
 * Holds what the shop rows share: the serialized parts, the purchase callback and the growing
 * unlock squares. A derived row checks and takes payment in its own OnBuyClicked and then calls
 * this one, which reports the purchase and redraws through the virtual ReloadElement.
 */
#include "ui/shop/UpgradeElementBaseUI.h"

#include "engine/gui/graphics/Image.h"
#include "engine/gui/text/Label.h"
#include "ui/widgets/AnimatedButton.h"

namespace underbunk {

void UpgradeElementBaseUI::Describe(Fields& fields) {
    fields.Required("upgradeType", _upgradeType);
    fields.Optional("unlockSquares", _unlockSquares);
    fields.Required("buyButton", _buyButton);
    fields.Optional("maxNode", _maxNode);
    fields.Optional("upgradeInfoText", _upgradeInfoText);
    fields.Required("upgradeCostText", _upgradeCostText);
}

void UpgradeElementBaseUI::Offer(Operations& operations) {
    operations.Add("OnBuyClicked", this, &UpgradeElementBaseUI::OnBuyClicked);
}

void UpgradeElementBaseUI::InitializeElement(std::function<void(UpgradeType)> buySuccessAction) {
    _onBuySuccessAction = std::move(buySuccessAction);
    ReloadElement();
}

void UpgradeElementBaseUI::OnBuyClicked() {
    // The action runs before the reload, so the row also shows whatever the action changed.
    if (_onBuySuccessAction) _onBuySuccessAction(_upgradeType);
    ReloadElement();
}

void UpgradeElementBaseUI::HandleUnlockSquare(int squareId) const {
    constexpr float GrowSeconds = 0.15f;
    // With three squares, ids 0 to 2 pass, while -1 and 3 return here.
    if (squareId < 0 || squareId >= std::ssize(_unlockSquares)) return;
    Node& square = _unlockSquares[static_cast<std::size_t>(squareId)]->GetNode();
    KillTweens(square);
    TweenScale(square, 1, GrowSeconds).ThenKillTweens();
}

} // namespace underbunk
