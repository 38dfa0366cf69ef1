#pragma once

#include "engine/async/Task.h"

#include <optional>

namespace underbunk {

/// The store's prompt to review the game. The store decides whether the player sees it.
class IStoreReview {
public:
    /// The store's leave to launch one flow.
    struct Ticket {
        int number = 0;
    };

    virtual ~IStoreReview() = default;

    /// Absent after an error.
    virtual Task<std::optional<Ticket>> RequestReviewFlow() = 0;
    /// Ends when the prompt has gone.
    virtual Task<> LaunchReviewFlow(Ticket ticket) = 0;
};

} // namespace underbunk
