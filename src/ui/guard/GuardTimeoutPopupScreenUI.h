#pragma once

#include "engine/Scripting.h"
#include "world/ports/Screens.h"

#include <optional>

namespace underbunk {

class Label;
class PrisonBuilding;

/// Shows the time until the guard comes, and sells more of it.
class GuardTimeoutPopupScreenUI final : public Component, public IGuardTimeoutPopup {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// It cannot be shown at night.
    void HandlePopup(bool isEnabled) override;
    bool IsPopupEnabled() const { return _isPopupEnabled; }
    void OnAddTimeClicked();

private:
    void OnEnable() override;
    void Update() override;
    void HandlePopupTime();
    PrisonBuilding& GetPrisonBuilding();

    Ref<Node> _popupTransform;
    Ref<Label> _guardTimeLeftText;
    Ref<Label> _guardAddTimeButtonText;
    Ref<PrisonBuilding> _prisonBuilding;
    bool _isPopupEnabled = false;
    std::optional<int> _shownSeconds;
};

} // namespace underbunk
