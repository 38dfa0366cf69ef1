/*
 * Sells the level after the one the player has. Name, price and model are worked out from the
 * current level when asked for, so no level is stored here. After a sale HandleBuy sets the label
 * up again for the next level, or hides it.
 */
#include "world/warehouse/UpgradePriceLabelObject.h"

#include "core/localization/LocalizationSystem.h"
#include "player/PlayerManager.h"

namespace underbunk {

void UpgradePriceLabelObject::Describe(Fields& fields) {
    PriceLabelObjectBase::Describe(fields);
    fields.Required("upgradeType", _upgradeType);
    fields.Required("upgradeObjects", _upgradeObjects);
}

bool UpgradePriceLabelObject::IsSoldOut() const { return Upgrade(_upgradeType).IsMaxLevel(); }

const UpgradeLevelData& UpgradePriceLabelObject::LevelOnSale() const {
    const PlayerUpgrade& upgrade = Upgrade(_upgradeType);
    // At level 1 entry 2 is on sale. At the last level there may be no such entry and at() would
    // throw, so callers ask IsSoldOut first.
    const int level = upgrade.UpgradeLevel() + 1;
    return upgrade.GetUpgradeData()->GetUpgradeLevelDatas().at(static_cast<std::size_t>(level));
}

std::string UpgradePriceLabelObject::GetObjectName() const {
    return IsSoldOut() ? std::string() : Localized(LevelOnSale().UpgradeNameKey);
}

float UpgradePriceLabelObject::GetItemPrice() const {
    return IsSoldOut() ? 0 : static_cast<float>(LevelOnSale().UpgradeCost);
}

void UpgradePriceLabelObject::InitializeLabel() {
    PriceLabelObjectBase::InitializeLabel();
    const int levelOnSale = Upgrade(_upgradeType).UpgradeLevel() + 1;
    // Shows the model whose index is the level on sale: at level 0 that is model 1, and the others
    // are hidden.
    for (int level = 0; const Ref<Node>& model : _upgradeObjects) model->SetActive(level++ == levelOnSale);
    GetNode().SetActive(!IsSoldOut());
}

void UpgradePriceLabelObject::HandleBuy() {
    PlayerUpgrade& upgrade = Upgrade(_upgradeType);
    upgrade.ChangeUpgradeLevel(upgrade.UpgradeLevel() + 1, true);
    InitializeLabel();
}

} // namespace underbunk
