#pragma once

#include "core/audio/SoundType.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Record.h"

namespace underbunk {

/// The clip of a sound, and how to play it.
class SoundDataSO final : public Record {
public:
    void Describe(Fields& fields) override;

    const AudioClip* GetAudioClip() const { return _audioClip; }
    SoundType GetSoundType() const { return _soundType; }
    float GetClipVolume() const { return _clipVolume; }
    float GetClipPitch() const { return _clipPitch; }

private:
    const AudioClip* _audioClip = nullptr;
    SoundType _soundType{};
    float _clipVolume = 1;
    float _clipPitch = 1;
};

} // namespace underbunk
