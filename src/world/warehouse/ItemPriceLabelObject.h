#pragma once

#include "world/warehouse/PriceLabelObjectBase.h"

#include <cstdint>

namespace underbunk {

enum class WarehouseItemType : std::uint8_t { Dynamite, Glowstick, Compass };

/// Sells dynamite or glowsticks, one at a time, or the one compass.
class ItemPriceLabelObject final : public PriceLabelObjectBase {
public:
    void Describe(Fields& fields) override;
    void TryBuyItem() override;
    void InitializeLabel() override;
    float GetItemPrice() const override { return _itemPrice; }

private:
    void HandleBuy() override;

    bool IsSoldOut() const;
    bool IsBackpackFull() const;

    Ref<Node> _targetItemObject; ///< What disappears once the item is sold out.
    WarehouseItemType _itemType{};
    float _itemPrice = 0;
};

} // namespace underbunk
