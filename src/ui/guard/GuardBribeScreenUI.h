#pragma once

#include "engine/Scripting.h"
#include "world/guard/PolicemanState.h"
#include "world/ports/Screens.h"

namespace underbunk {

class Label;

/// The guard has found something: the player pays, watches an advert, or takes what is coming.
class GuardBribeScreenUI final : public Component, public IGuardBribeScreen {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// If the visit ends some other way, the window closes and the action is dropped.
    void ShowBribeScreen(std::function<void()> actionAfterNoBribe) override;
    bool IsOpen() const { return _popupObject->IsActiveSelf(); }

    void OnPremiumButtonClicked();
    void OnAdButtonClicked();
    void OnCloseClicked();
    void HandleBribe();

private:
    void OnPolicemanStateChanged(PolicemanState state);
    void Close();

    Ref<Node> _popupObject;
    /// Shut out of his cell, he is found by every round until dinner opens his door, which nothing else tells him.
    Ref<Node> _lockedOutNote;
    Ref<Label> _premiumCostText;
    std::function<void()> _actionAfterNoBribe;
};

} // namespace underbunk
