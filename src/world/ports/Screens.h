#pragma once

#include "player/record/PlayerInventory.h"

#include <functional>
#include <string>
#include <vector>

// The screens that the prison reaches, each found with FindScreen.

namespace underbunk {

class IGuardBribeScreen {
public:
    virtual ~IGuardBribeScreen() = default;

    /// The action runs if the player refuses to pay.
    virtual void ShowBribeScreen(std::function<void()> actionAfterNoBribe) = 0;
};

class IGuardTimeoutPopup {
public:
    virtual ~IGuardTimeoutPopup() = default;

    virtual void HandlePopup(bool isEnabled) = 0;
};

class IGuardWarning {
public:
    virtual ~IGuardWarning() = default;

    /// Shows or hides the warning that the guard is coming, as his countdown stands now.
    virtual void HandleGuardCommingInfo() = 0;
};

class INegotiationScreen {
public:
    virtual ~INegotiationScreen() = default;

    /// The action is given the agreed number of rolls.
    virtual void ShowSellingPopup(std::function<void(int)> actionAfterYesClicked,
                                  std::vector<PlayerInventory::InventoryItemData> itemsInInventory) = 0;
};

class ILetterScreen {
public:
    virtual ~ILetterScreen() = default;

    virtual void EnableLetter(const std::string& letterText) = 0;
};

class ICellShopScreen {
public:
    virtual ~ICellShopScreen() = default;
    virtual bool IsShopOpen() const = 0;
    virtual void EnableShopScreen() = 0;
};

class IStatsScreen {
public:
    virtual ~IStatsScreen() = default;

    virtual void EnableStatsScreen() = 0;
};

} // namespace underbunk
