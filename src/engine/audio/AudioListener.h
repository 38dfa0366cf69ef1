#pragma once

#include "engine/scene/Component.h"

namespace underbunk {

/// The ears: positional sounds are heard from the node of the listener that was enabled last.
class AudioListener final : public Component {
public:
    /// The volume of everything, from 0 to 1. It needs no listener in the scene.
    static float Volume();
    static void SetVolume(float volume);

private:
    void OnEnable() override;
};

} // namespace underbunk
