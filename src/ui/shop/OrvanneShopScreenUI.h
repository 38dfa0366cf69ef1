/*
 * Declares a shop window that other code can open and query through ICellShopScreen, while
 * closing, refreshing and buying are reached through the class itself or its offered operations.
 */
#pragma once

#include "engine/Scripting.h"
#include "world/ports/Screens.h"

namespace underbunk {

class AnimatedButton;
class Label;

/// The keeper's window, which sells the next size of the player's cell.
class OrvanneShopScreenUI final : public Component, public ICellShopScreen {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    bool IsShopOpen() const override { return _isEnabled; }
    void EnableShopScreen() override;
    void DisableShopScreen();
    void RefreshShop() const;
    void OnBuyClicked();

private:
    void OnEnable() override;
    void OnPlayerCatched();

    Ref<Node> _popupObject;
    Ref<AnimatedButton> _expandButton;
    Ref<AnimatedButton> _exitButton;
    Ref<Label> _expandPriceText;
    Ref<Label> _currentLevelText;
    Ref<Label> _prisonRespectInfoText;
    // True from EnableShopScreen to DisableShopScreen. Both switch it together with the popup, so
    // change neither alone.
    bool _isEnabled = false;
};

} // namespace underbunk
