#pragma once

#include "core/records/UpgradeDataSO.h"
#include "world/warehouse/PriceLabelObjectBase.h"

#include <vector>

namespace underbunk {

/// Sells an upgrade level by level, and goes when the last is sold.
class UpgradePriceLabelObject final : public PriceLabelObjectBase {
public:
    void Describe(Fields& fields) override;
    std::string GetObjectName() const override;
    void InitializeLabel() override;
    /// 0 at the last level.
    float GetItemPrice() const override;

private:
    void HandleBuy() override;

    bool IsSoldOut() const;
    const UpgradeLevelData& LevelOnSale() const;

    UpgradeType _upgradeType{};
    std::vector<Ref<Node>> _upgradeObjects; ///< The model of each level.
};

} // namespace underbunk
