#pragma once

#include "engine/Scripting.h"

#include <optional>

namespace underbunk {

/// Stands where the platform would show a dialog of its own. Its owner waits for the answer, and destroys it.
class TwoButtonDialog final : public Component {
public:
    void Offer(Operations& operations) override { operations.Add("Answer", this, &TwoButtonDialog::Answer); }

    /// Absent until a button has been pressed.
    std::optional<bool> IsAccepted() const { return _isAccepted; }

private:
    void Answer(bool isAccepted) { _isAccepted = isAccepted; }

    std::optional<bool> _isAccepted;
};

} // namespace underbunk
