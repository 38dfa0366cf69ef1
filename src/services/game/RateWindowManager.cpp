/*
 * Runs the store's review prompt in two steps: it asks for a ticket, then launches the flow with
 * it. If the request yields no ticket, nothing is launched and the player sees no error.
 */
#include "services/game/RateWindowManager.h"

#include "core/ports/Tutorial.h"
#include "engine/scene/Callbacks.h"
#include "services/kits/IStoreReview.h"
#include "services/kits/Kits.h"

namespace underbunk {

void RateWindowManager::Offer(Operations& operations) {
    operations.Add("ShowRateWindow", this, &RateWindowManager::ShowRateWindow);
}

void RateWindowManager::ShowRateWindow() {
    if (!Tutorial::AllowsReviewPrompt()) return;
    // Looked up at the first permitted prompt and kept for later ones.
    if (!_reviewManager) _reviewManager = &Kits::StoreReview();
    RequestReview();
}

Routine RateWindowManager::RequestReview() {
    const std::optional<IStoreReview::Ticket> ticket = co_await _reviewManager->RequestReviewFlow();
    if (ticket) co_await _reviewManager->LaunchReviewFlow(*ticket);
}

} // namespace underbunk
