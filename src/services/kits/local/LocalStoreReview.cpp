/*
 * Hands out numbered review tickets and, for the newest one, opens a dialog and records the
 * answer. The shared count ties the two steps together: a new request retires every earlier
 * ticket.
 */
#include "services/kits/local/LocalStoreReview.h"

#include "services/kits/local/StandIns.h"
#include "services/kits/local/TwoButtonDialog.h"

namespace underbunk {

Task<std::optional<IStoreReview::Ticket>> LocalStoreReview::RequestReviewFlow() {
    const Ticket ticket{++_requestCount};
    co_await Seconds{StandIns::AnswerSeconds};
    co_return StandIns::Suffers(KitFault::ReviewRequest) ? std::nullopt : std::optional(ticket);
}

Task<> LocalStoreReview::LaunchReviewFlow(Ticket ticket) {
    // After two requests the count is 2, so ticket 1 ends here without a dialog.
    if (ticket.number != _requestCount) co_return;
    const Ref<TwoButtonDialog> dialog = StandIns::OpenView("ReviewDialog").GetComponent<TwoButtonDialog>();
    co_await Until{[&] { return dialog->IsAccepted().has_value(); }};
    StandIns::RecordEvent("store", "review", {{"likesTheGame", dialog->IsAccepted() == true}});
    // The view hangs under the survivors' root, so a change of scene would not remove it.
    dialog->GetNode().Destroy();
}

} // namespace underbunk
