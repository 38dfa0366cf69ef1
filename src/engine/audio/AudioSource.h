#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace underbunk {

/// Plays one clip. It stops when it is disabled or destroyed, and behaves the same without a
/// sound device.
class AudioSource final : public Component {
public:
    /// "clip", "volume", "pitch", "loop", "positional" and "mixerGroup", all optional.
    void Describe(Fields& fields) override;

    const AudioClip* Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(const AudioClip* clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    /// The speed of playing; 1 as recorded.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool IsLooping() const { return _loop; }
    /// A positional source is heard from where its node is.
    bool IsPositional() const { return _positional; }
    void SetPositional(bool isPositional) { _positional = isPositional; }
    /// Null plays straight to the listener.
    const AudioMixerGroup* MixerGroup() const { return _mixerGroup; }
    void SetMixerGroup(AudioMixerGroup* group) { _mixerGroup = group; }

    /// From the beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop() { _isPlaying = false; }
    /// By the game's time.
    bool IsPlaying() const { return _isPlaying; }

    /// A tween whose target is this source.
    Tween& TweenVolume(float to, float duration);

private:
    friend class AudioSystem;

    void OnDisable() override { Stop(); }
    void Advance(float seconds);

    const AudioClip* _clip = nullptr;
    AudioMixerGroup* _mixerGroup = nullptr;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _positional = false;

    bool _isPlaying = false;
    float _playedSeconds = 0;
};

} // namespace underbunk
