#pragma once

// The screens that the player's actions reach, each found with FindScreen.

namespace underbunk {

/// The ring round the crosshair that fills while an action is held.
class IHoldCrosshair {
public:
    virtual ~IHoldCrosshair() = default;

    /// From 0, empty, to 1.
    virtual void UpdateCrosshairFillAmount(float fillAmount) = 0;
};

class IOutOfEnergyScreen {
public:
    virtual ~IOutOfEnergyScreen() = default;

    virtual void ShowOutOfEnergyPopup() = 0;
};

class IEndGameScreen {
public:
    virtual ~IEndGameScreen() = default;

    virtual void EnableEndGameScreen() = 0;
};

} // namespace underbunk
