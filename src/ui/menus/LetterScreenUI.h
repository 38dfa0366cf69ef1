/*
 * Declares a letter popup that is opened with its text through the ILetterScreen interface and
 * closed by an operation offered under the name DisableLetterView.
 */
#pragma once

#include "engine/Scripting.h"
#include "world/ports/Screens.h"

namespace underbunk {

class Label;

/// The day's letter, unfolded.
class LetterScreenUI final : public Component, public ILetterScreen {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void EnableLetter(const std::string& letterText) override;
    void DisableLetterView();

private:
    Ref<Label> _letterText;
    Ref<Node> _letterPopup;
    Ref<Node> _okButton;
};

} // namespace underbunk
