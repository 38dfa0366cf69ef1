#pragma once

#include "engine/base/Object.h"
#include "services/kits/IStoreReview.h"

namespace underbunk {

/// Stands in for the store's review prompt. The answer goes to the event file.
class LocalStoreReview final : public Object, public IStoreReview {
public:
    Task<std::optional<Ticket>> RequestReviewFlow() override;
    /// Shows nothing for a ticket that is not the latest.
    Task<> LaunchReviewFlow(Ticket ticket) override;

private:
    int _requestCount = 0;
};

} // namespace underbunk
