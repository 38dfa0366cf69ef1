/*
 * Draws the state of a placeholder advert for a given elapsed time and remembers a skip. It has no
 * clock and never closes itself: AdvertScreen supplies the time, polls WasSkipped and destroys the
 * card.
 */
#include "services/kits/local/AdvertCard.h"

#include "engine/gui/graphics/Image.h"
#include "engine/gui/text/Label.h"

#include <cmath>

namespace underbunk {

void AdvertCard::Describe(Fields& fields) {
    fields.Required("duration", _duration);
    fields.Required("skipDelay", _skipDelay);
    fields.Required("countdownText", _countdownText);
    fields.Required("progressBar", _progressBar);
    fields.Required("skipButton", _skipButton);
    fields.Required("rewardedNote", _rewardedNote);
    fields.Required("interstitialNote", _interstitialNote);
    // ShowProgress divides by the duration.
    if (_duration <= 0) fields.Fail("\"duration\" must be above 0");
}

void AdvertCard::Offer(Operations& operations) { operations.Add("Skip", this, &AdvertCard::Skip); }

void AdvertCard::SetRewarded(bool isRewarded) const {
    _rewardedNote->SetActive(isRewarded);
    _interstitialNote->SetActive(!isRewarded);
}

// With a duration of 5 and 1.5 seconds elapsed, the text reads 4 and the bar is filled to 0.7.
void AdvertCard::ShowProgress(float elapsed) const {
    _countdownText->SetText(ToText(std::ceil(_duration - elapsed)));
    _progressBar->SetFillAmount(1 - elapsed / _duration);
    _skipButton->SetActive(elapsed >= _skipDelay);
}

} // namespace underbunk
