#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class Image;
class Label;

/// The placeholder that stands where an advert would: it counts down, and can be skipped.
class AdvertCard final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Tells the player whether skipping costs him a reward.
    void SetRewarded(bool isRewarded) const;
    /// Shows how much is left after so many seconds.
    void ShowProgress(float elapsed) const;
    float Duration() const { return _duration; }
    bool WasSkipped() const { return _wasSkipped; }

private:
    void Skip() { _wasSkipped = true; }

    float _duration = 0;
    float _skipDelay = 0; ///< Keeps a finger that was busy with the game from skipping by accident.
    Ref<Label> _countdownText;
    Ref<Image> _progressBar;
    Ref<Node> _skipButton;
    Ref<Node> _rewardedNote;
    Ref<Node> _interstitialNote;
    bool _wasSkipped = false;
};

} // namespace underbunk
