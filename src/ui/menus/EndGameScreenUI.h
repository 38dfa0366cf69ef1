#pragma once

#include "engine/Scripting.h"
#include "player/ports/Screens.h"

namespace underbunk {

class Label;

/// The player is out. The world stands still behind this screen until he chooses to play on.
class EndGameScreenUI final : public Component, public IEndGameScreen {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void EnableEndGameScreen() override;
    /// Back into a fresh prison, with all that he owns.
    void OnContinueClicked();

private:
    void ReturnToPrison();

    Ref<Node> _screenContent;
    Ref<Label> _playtimeText;
};

} // namespace underbunk
