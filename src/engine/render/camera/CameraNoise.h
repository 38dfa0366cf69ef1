#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace underbunk {

/// The noise stage of the VirtualCamera on the same node. It shakes the picture and leaves the
/// virtual camera's node, and so the player's aim, at rest. Still while either gain is 0.
class CameraNoise final : public Component {
public:
    void Describe(Fields& fields) override;

    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
    float FrequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float gain) { _frequencyGain = gain; }

    /// Moves the noise on by the seconds, and gives the turn that it adds to the camera's.
    Quat Advance(float seconds);

private:
    Vec3 _amplitude{1.0f, 0.7f, 0.6f}; ///< Degrees about each axis at a gain of 1.
    float _frequency = 14;             ///< Swings a second at a gain of 1.
    float _amplitudeGain = 0;
    float _frequencyGain = 0;
    float _phase = 0;
};

} // namespace underbunk
