#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

class PriceLabelObjectBase;

/// A thing on display in the warehouse. It goes by the name on its price tag, and is sold by that tag.
class BaseShopDummyObject : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    std::string GetObjectName() const override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType action) override;

    /// Empty for a thing without one.
    virtual std::string GetObjectDescription() const;

private:
    Ref<PriceLabelObjectBase> _targetPriceLabel;
    std::string _objectLocalizationKey;
};

} // namespace underbunk
