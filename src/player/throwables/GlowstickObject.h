#pragma once

#include "engine/Scripting.h"
#include "engine/physics/ContactListeners.h"

namespace underbunk {

class MeshRenderer;
class PointLight;
class Rigidbody;

/// A thrown glowstick: it sticks to what it hits, drops when that is dug away, and slowly fades.
class GlowstickObject final : public Component, public ICollisionListener {
public:
    void Describe(Fields& fields) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& /*collision*/) override { _shouldBeSticked = true; }

private:
    void Start() override { _currentGlowstickTimeout = _glowstickTimeout; }
    void Update() override;

    void Fade();
    void CheckSticking();

    Ref<Rigidbody> _rigidbody;
    Ref<MeshRenderer> _glowstickRenderer;
    Ref<PointLight> _glowstickLight;
    float _glowstickTimeout = 0; ///< Its life, in seconds.

    float _currentGlowstickTimeout = 0;
    float _stickCheckTimeout = 0;
    bool _shouldBeSticked = false;
    bool _willBeDestroyed = false;
};

} // namespace underbunk
