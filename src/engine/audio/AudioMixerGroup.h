#pragma once

#include "engine/io/ContentValue.h"

#include <string>

namespace underbunk {

/// Sources that share a volume. The setting "mixerGroups" names each group's parent, whose volume
/// applies too. A field is an `AudioMixerGroup*`, and its value in content the group's name.
class AudioMixerGroup {
public:
    /// Lives as long as the Engine. Throws ContentError for an unknown name.
    static AudioMixerGroup& Named(const std::string& name);

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    /// With that of its parents.
    float EffectiveVolume() const { return _parent ? _volume * _parent->EffectiveVolume() : _volume; }

private:
    const AudioMixerGroup* _parent = nullptr;
    float _volume = 1;
};

void Read(const ContentValue& source, AudioMixerGroup*& group);

} // namespace underbunk
