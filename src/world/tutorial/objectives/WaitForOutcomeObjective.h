#pragma once

#include "world/tutorial/BaseTutorialObjective.h"

#include <cstdint>

namespace underbunk {

/// What one of the player's deeds leaves behind.
enum class TutorialOutcome : std::uint8_t {
    CarpetIsRolledUp,
    StoolIsHeld,
    SpoonIsOwned,
    PocketsAreEmpty,
    ToolIsHidden,
    DirtIsTaken,
    SaleIsPaid,
    BetterToolIsOwned,
};

/// Done once the outcome holds. Waiting for the deed itself would strand a player who did it early,
/// or who quit between the deed and the next save.
class WaitForOutcomeObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override;
    bool IsObjectiveDone() override;

private:
    TutorialOutcome _outcome{};
};

} // namespace underbunk
