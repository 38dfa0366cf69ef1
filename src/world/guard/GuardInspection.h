#pragma once

#include "engine/Scripting.h"

#include <functional>
#include <string>

namespace underbunk {

class PolicemanNpc;
class SpeechCloud;

/// What the guard looks for. Whatever he finds, he asks for a bribe; refusing it gets the player caught.
class GuardInspection final : public Component {
public:
    void Describe(Fields& fields) override;

    void BeginVisit() { _hasBustedPlayer = false; }
    /// For the hole, the tool or dirt, during this visit.
    bool HasBustedPlayer() const { return _hasBustedPlayer; }
    /// Whether CheckHoleAndTool looks at all.
    void SetChecking(bool isChecking) { _isChecking = isChecking; }
    void SetHoleCheckingDisabled(bool isDisabled) { _isHoleCheckingDisabled = isDisabled; }

    /// For every frame.
    void CheckHoleAndTool();
    /// True when he finds some, which also leaves him Standing.
    bool CheckDirt();
    /// The player is outside his cell. Leaves the guard Standing.
    void BustOutside();

private:
    void HandlePlayerBusted();
    void AskForBribe(std::function<void()> refusal);
    void CatchPlayer(const std::string& reasonKey, bool sweepsUpDirt);

    Ref<PolicemanNpc> _policemanNpc;
    Ref<SpeechCloud> _speechCloud;
    bool _isChecking = false;
    bool _hasBustedPlayer = false;
    bool _isHoleCheckingDisabled = false;
};

} // namespace underbunk
