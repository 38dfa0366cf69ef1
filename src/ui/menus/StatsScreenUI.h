#pragma once

#include "engine/Scripting.h"
#include "world/ports/Screens.h"

namespace underbunk {

class Button;
class Label;

/// What the player sees in the mirror: what all his upgrades add up to.
class StatsScreenUI final : public Component, public IStatsScreen {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void EnableStatsScreen() override;
    void DisableStatsScreen();
    void UpdateStatsTexts();
    void OnPlayerCatched() { DisableStatsScreen(); }

private:
    Ref<Label> _diggingRadiusStatText;
    Ref<Label> _maxEnergyStatText;
    Ref<Label> _currentEnergyStatText;
    Ref<Label> _agilityStatText;
    Ref<Label> _backpackCapStatText;
    Ref<Label> _prisonRespectStatText;
    Ref<Node> _statsContent;
    Ref<Button> _okButton;
};

} // namespace underbunk
