/*
 * Pairs the movements of the guard's navigation agent with animation clips. Walks and runs share
 * one path that wakes the agent, gives it a destination and plays the clip. A changed pace and a
 * frozen pose both last until they are reset.
 */
#include "world/guard/GuardBody.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/animation/Animator.h"

namespace underbunk {
namespace {

constexpr float WalkingSpeed = 3.5f;
constexpr float RunningSpeed = 8;
constexpr float ArrivalFadeSeconds = 0.3f;

constexpr std::string_view IdleClip = "Idle";
constexpr std::string_view WalkingClip = "Walking";
constexpr std::string_view RunClip = "Run";
constexpr std::string_view GiveClip = "Give";

} // namespace

void GuardBody::Describe(Fields& fields) {
    fields.Required("navMeshAgent", _navMeshAgent);
    fields.Required("animator", _animator);
}

void GuardBody::Update() {
    // Ends a walk on arrival. A run keeps its clip when the agent stops, so whoever calls RunTo
    // must also call Halt.
    if (IsStill() && _animator->CurrentClip() == WalkingClip) Halt(ArrivalFadeSeconds);
}

void GuardBody::WalkTo(Vec3 destination) { MoveTo(destination, WalkingClip); }

void GuardBody::RunTo(Vec3 destination) {
    _navMeshAgent->SetSpeed(RunningSpeed);
    MoveTo(destination, RunClip);
}

void GuardBody::MoveTo(Vec3 destination, std::string_view clip) {
    // Halt switches the agent off, so it has to be on again before it gets a destination.
    _navMeshAgent->SetEnabled(true);
    _navMeshAgent->SetDestination(destination);
    _animator->Play(clip);
}

void GuardBody::Halt(float fadeSeconds) {
    _navMeshAgent->SetEnabled(false);
    _animator->CrossFade(IdleClip, fadeSeconds);
}

void GuardBody::HoldOutHand() { _animator->Play(GiveClip); }

void GuardBody::Freeze() { _animator->SetSpeed(0); }

void GuardBody::ResetPace() {
    _navMeshAgent->SetSpeed(WalkingSpeed);
    _animator->SetSpeed(1);
}

float GuardBody::Speed() const { return glm::length(_navMeshAgent->Velocity()); }

bool GuardBody::IsStill() const { return IsZero(_navMeshAgent->Velocity()); }

} // namespace underbunk
