#pragma once

#include "player/ores/OreEntity.h"

namespace underbunk {

/// A find that pays premium currency at once, and so needs no room in the inventory.
class CoinObject final : public OreEntity {
public:
    void Describe(Fields& fields) override;
    bool LetsLookPast() const override { return false; }

private:
    void PickUp() override;

    int _coinValue = 0;
};

} // namespace underbunk
