/*
 * Offers one operation that switches a single node on or off, so that whatever hangs beneath it
 * follows.
 */
#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// Shows or hides all touch controls together.
class ControllersUI final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("controllersGroup", _controllersGroup); }
    void Offer(Operations& operations) override {
        // The name is plain text: renaming the method doesn't change it, and whoever calls by name
        // depends on it.
        operations.Add("HandleControllersGroup", this, &ControllersUI::HandleControllersGroup);
    }

    void HandleControllersGroup(bool isEnabled) { _controllersGroup->SetActive(isEnabled); }

private:
    Ref<Node> _controllersGroup;
};

} // namespace underbunk
