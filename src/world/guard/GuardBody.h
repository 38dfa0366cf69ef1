#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class Animator;
class NavMeshAgent;

/// Moves the guard about, with the animation to match.
class GuardBody final : public Component {
public:
    void Describe(Fields& fields) override;

    /// He stands idle once he is there.
    void WalkTo(Vec3 destination);
    void RunTo(Vec3 destination);
    void Halt(float fadeSeconds = 0);
    void HoldOutHand();
    void Freeze();
    /// Ends a run's speed and a frozen pose.
    void ResetPace();

    /// Metres a second.
    float Speed() const;
    bool IsStill() const;

private:
    void Update() override;
    void MoveTo(Vec3 destination, std::string_view clip);

    Ref<NavMeshAgent> _navMeshAgent;
    Ref<Animator> _animator;
};

} // namespace underbunk
