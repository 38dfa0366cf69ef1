/*
 * Holds a thrown body in place while it touches something and ends it when its lifetime runs out.
 * The collision callbacks raise _shouldBeSticked, and Update, through CheckSticking, turns that
 * flag into constraints at intervals and lowers it again. Fade counts down beside this until it
 * hands the node to a shrinking tween that destroys it.
 */
#include "player/throwables/GlowstickObject.h"

#include "core/utils/Utils.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/lighting/PointLight.h"

namespace underbunk {
namespace {

constexpr float FreshIntensity = 5;
constexpr float VanishDelay = 0.5f;
constexpr float VanishTime = 0.5f;
constexpr float StickCheckInterval = 0.15f;

} // namespace

void GlowstickObject::Describe(Fields& fields) {
    fields.Required("rigidbody", _rigidbody);
    fields.Required("glowstickRenderer", _glowstickRenderer);
    fields.Required("glowstickLight", _glowstickLight);
    fields.Required("glowstickTimeout", _glowstickTimeout);
}

void GlowstickObject::OnCollisionEnter(const Collision& /*collision*/) {
    _rigidbody->SetConstraints(RigidbodyConstraints::FreezeAll);
    _shouldBeSticked = true;
}

void GlowstickObject::Update() {
    if (!_willBeDestroyed) Fade();
    CheckSticking();
}

void GlowstickObject::Fade() {
    _currentGlowstickTimeout -= Time::DeltaTime();
    _glowstickLight->SetIntensity(FreshIntensity *
                                  Utils::NormalizeValue(_currentGlowstickTimeout, _glowstickTimeout, 0));
    if (_currentGlowstickTimeout > 0) return;

    // Keeps Update from entering Fade again, so the tween below starts once.
    _willBeDestroyed = true;
    _glowstickRenderer->OwnMaterial().SetKeyword(Material::EmissionKeyword, false);
    TweenScale(GetNode(), 0, VanishTime).SetDelay(VanishDelay).OnComplete(this, [this] { GetNode().Destroy(); });
}

void GlowstickObject::CheckSticking() {
    _stickCheckTimeout -= Time::DeltaTime();
    if (_stickCheckTimeout > 0) return;
    _stickCheckTimeout = StickCheckInterval;
    _rigidbody->SetConstraints(_shouldBeSticked ? RigidbodyConstraints::FreezeAll : RigidbodyConstraints::None);
    // The next check needs a fresh contact. If the last contact came just after a check, the next
    // one, 0.15 s on, still freezes the body and the one after that lets it go.
    _shouldBeSticked = false;
}

} // namespace underbunk
