#pragma once

#include "core/records/UpgradeDataSO.h"
#include "engine/Scripting.h"

#include <functional>
#include <vector>

namespace underbunk {

class AnimatedButton;
class Image;
class Label;

/// A row that sells something. It reloads whenever it appears, and after each purchase.
class UpgradeElementBaseUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// The action, which may be empty, follows each purchase.
    void InitializeElement(std::function<void(UpgradeType)> buySuccessAction);
    virtual void OnBuyClicked();
    virtual void ReloadElement() = 0;
    /// Lets the square of a level grow into view. An id without a square is ignored.
    void HandleUnlockSquare(int squareId) const;

protected:
    void OnEnable() override { ReloadElement(); }
    Label& UpgradeCostText() const { return *_upgradeCostText; }

private:
    UpgradeType _upgradeType{};
    std::vector<Ref<Image>> _unlockSquares;
    Ref<AnimatedButton> _buyButton;
    Ref<Node> _maxNode;
    Ref<Label> _upgradeInfoText;
    Ref<Label> _upgradeCostText;

    std::function<void(UpgradeType)> _onBuySuccessAction;
};

} // namespace underbunk
