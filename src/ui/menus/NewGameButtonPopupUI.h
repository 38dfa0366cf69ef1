#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// Asks before all progress is thrown away. It sits on the popup's own node.
class NewGameButtonPopupUI final : public Component {
public:
    void Offer(Operations& operations) override;

    void OnNewGameClicked();
    void OnCloseClicked() { GetNode().SetActive(false); }
};

} // namespace underbunk
