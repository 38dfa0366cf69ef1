/*
 * Declares the top display, which listens to inventory, upgrade, currency, day and language events
 * while enabled and polls depth and time each frame. The private handlers pass what an event
 * brings to the public Update methods, which do the drawing. Two remembered figures keep the
 * polled labels from being rewritten each frame.
 */
#pragma once

#include "core/time/GameTimeManager.h"
#include "engine/Scripting.h"
#include "engine/gui/text/Label.h"
#include "player/record/PlayerCurrencyType.h"
#include "world/ports/Screens.h"

#include <optional>

namespace underbunk {

class PlayerInventory;

/// The counters along the top of the screen, and the warning that the guard is on his way.
class TopUi final : public Component, public IGuardWarning {
public:
    void Describe(Fields& fields) override;
    // Takes the warning down as well as putting it up, depending on the guard's timeout and the
    // time of day.
    void HandleGuardCommingInfo() override;

    void UpdateInventoryText(const PlayerInventory& inventory) const;
    void HandleInventoryFullPopup(bool isEnabled) const;
    /// The first day is 1.
    void UpdateDayText(int dayNumber) const;
    /// Shows the new amount, and lets the change fly out of it.
    void UpdateCurrencyText(PlayerCurrencyType currencyType, bool isLowerAmount, int amountChanged) const;
    void UpdateDepthText();
    void UpdateCurrentTimeText();

private:
    void OnEnable() override;
    void Update() override;

    void OnInventoryStateChanged(const PlayerInventory& inventory) const { UpdateInventoryText(inventory); }
    void OnUpgradeStateChanged() const;
    void OnPlayerCurrencyChanged(PlayerCurrencyType currencyType, bool isLowerAmount, int amountChanged) const {
        UpdateCurrencyText(currencyType, isLowerAmount, amountChanged);
    }
    // The event's day number starts at 0, so day 0 is passed on as 1.
    void OnNextDayArrived(DayType /*dayType*/, int dayNumber) const { UpdateDayText(dayNumber + 1); }
    void OnDayStateChanged(DayStateType dayState);
    void OnLanguageChanged() const;

    void ShowGuardWarning(bool isShown, bool isHoleOpen) const;

    Ref<Node> _inventoryFullPopup;
    Ref<Label> _inventoryText;
    Ref<Label> _premiumCurrencyText;
    Ref<Label> _premiumAddedCurrencyText;
    Ref<Label> _normalCurrencyText;
    Ref<Label> _normalAddedCurrencyText;
    Ref<Label> _guardCommingText;
    Ref<Node> _guardCommingObject;
    Ref<Label> _depthText;
    Ref<Node> _depthObject;
    Ref<Label> _currentDayText;
    Ref<Label> _timeText;

    // Tenths of a metre last written to the label. Empty at first, so the first Update always
    // writes.
    std::optional<int> _shownDecimetres;
    // Whole minutes last written, empty at first for the same reason.
    std::optional<int> _shownMinute;
};

} // namespace underbunk
