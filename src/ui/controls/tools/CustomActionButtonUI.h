#pragma once

#include "engine/Scripting.h"
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/text/Label.h"

#include <cstdint>

namespace underbunk {

class CarriedItemHandler;

enum class CustomActionButtonType : std::uint8_t { EnergyDrink, Dynamite, Glowstick };

/// Uses one kind of item from the backpack, and shows how many the player carries.
class CustomActionButtonUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void RefreshButton();
    void OnButtonClicked();
    void SubscribeAppropriateEvents();
    void UnsubscribeAppropriateEvents();

private:
    void OnEnable() override;

    CarriedItemHandler& Items() const;

    CustomActionButtonType _customActionButtonType{};
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _itemAmountText;
};

} // namespace underbunk
