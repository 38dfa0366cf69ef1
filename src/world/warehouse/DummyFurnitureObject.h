#pragma once

#include "world/warehouse/BaseShopDummyObject.h"

namespace underbunk {

class FurnitureDataSO;

/// A piece of furniture on display. Without a description of its own it lists its stats.
class DummyFurnitureObject final : public BaseShopDummyObject {
public:
    void Describe(Fields& fields) override;
    std::string GetObjectDescription() const override;

    /// Null, and an error in the log, when the id has no record.
    const FurnitureDataSO* GetFurnitureData() const;

private:
    int _furnitureId = 0;
};

} // namespace underbunk
