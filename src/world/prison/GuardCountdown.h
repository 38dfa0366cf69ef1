#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class Label;
class PolicemanNpc;

/// The seconds until the guard comes by himself, shown on the cell's wall and on the screen. They
/// run by day only, and not before the tutorial has come far enough.
class GuardCountdown final : public Component {
public:
    /// In place of a number of seconds: he is not coming.
    static constexpr float None = -1;
    /// The player is warned when fewer seconds than these are left.
    static constexpr float WarningSeconds = 15;

    void Describe(Fields& fields) override;

    float SecondsLeft() const { return _guardTimeout; }
    void Set(float seconds);

private:
    void Update() override { HandleGuardTimeout(); }

    void HandleGuardTimeout();
    bool IsRunning() const;
    void ShowSecondsLeft() const;
    void CallGuard();

    Ref<PolicemanNpc> _policemanNpc;
    Ref<Label> _guardTimeoutText;
    float _guardTimeout = None;
    bool _wasGuardCalled = false;   ///< He has been sent for, and has not set out yet.
    bool _wasGuardInfoSend = false; ///< One warning a visit, also when time is bought after it.
};

/// Has the heads-up display look again at the countdown and the carpet.
void RefreshGuardWarning();

} // namespace underbunk
