#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// Two buttons for answering the guard: take his offer, or negotiate.
class ItemSellingButtonsUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void HandleItemSellingButtons(bool isEnabled);
    void OnOkClicked();
    void OnNegotiationsClicked();

private:
    Ref<Node> _buttonsGroup;
    Ref<Node> _okButton;
    Ref<Node> _negotiateButton;
};

} // namespace underbunk
