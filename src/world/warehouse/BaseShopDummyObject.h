#pragma once

#include "core/localization/LocalizationSystem.h"
#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// A thing on display in the warehouse.
class BaseShopDummyObject : public BaseInteractableObject {
public:
    virtual std::string GetObjectDescription() const { return Localized(_objectLocalizationKey); }

private:
    std::string _objectLocalizationKey;
};

} // namespace underbunk
