/*
 * Decides whether one carried item may be thrown and throws it. Throw asks CanUseOne, then the
 * guard, then the depth, and only after that creates a copy at the throwing point, pushes it and
 * lowers the count, so a refused throw costs nothing.
 */
#include "player/throwables/ThrowableHandler.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IToast.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerManager.h"
#include "player/ports/IPrison.h"

namespace underbunk {
namespace {

constexpr float SpinImpulse = 2;
constexpr Vec3 SpinLever{0, 0.05f, 0};

} // namespace

void ThrowableHandler::Describe(Fields& fields) {
    fields.Required("template", _template);
    fields.Required("throwPos", _throwPos);
    fields.Required("throwForceMultiplier", _throwForceMultiplier);
    fields.Required("minDepthToUse", _minDepthToUse);
}

void ThrowableHandler::Add(int count, AchievementType achievement) {
    SetCount(Count() + count);
    UnlockAchievement(achievement);
}

void ThrowableHandler::Throw() {
    if (!CanUseOne()) return;
    if (!Port<IPrison>()->IsGuardIdle()) {
        ShowToast("ui_cant_do_it_now");
        return;
    }
    // Height falls with depth: with a limit of -5, a player at -3 is refused and one at exactly -5
    // may throw.
    if (Player().Position().y > _minDepthToUse) {
        ShowToast("ui_you_have_to_be_deeper");
        return;
    }

    const Node& thrown = _template.Instantiate(nullptr, Pose{_throwPos->Position(), {}});
    Rigidbody& body = *thrown.GetComponent<Rigidbody>();
    // The point lies 0.05 above the node's position, which gives this impulse a lever to spin the
    // body.
    body.AddImpulseAtPosition(_throwPos->Forward() * SpinImpulse, thrown.Position() + SpinLever);
    body.AddImpulse(_throwPos->Forward() * _throwForceMultiplier);
    PlaySound(SoundType::Swoosh, true, true);
    SetCount(Count() - 1);
}

} // namespace underbunk
