#pragma once

#include "world/warehouse/PriceLabelObjectBase.h"

namespace underbunk {

class Collider;
class FurnitureDataSO;
class MeshRenderer;

/// Sells a piece of furniture, and shows only while the player does not own it.
class FurniturePriceLabelObject final : public PriceLabelObjectBase {
public:
    void Describe(Fields& fields) override;
    std::string GetObjectName() const override;
    void InitializeLabel() override;
    float GetItemPrice() const override;

private:
    void HandleBuy() override;

    bool IsSoldOut() const;
    const FurnitureDataSO& Data() const;
    void RefreshOffer() const;

    Ref<Node> _furnitureDummy;
    int _furnitureId = 0;

    Ref<MeshRenderer> _meshRenderer;
    Ref<Collider> _collider;
};

} // namespace underbunk
