/*
 * Holds a sound's settings and whether it is playing, and hands itself to the AudioSystem to
 * start. Play begins the count of played seconds anew, and Advance adds to it until the clip's
 * length ends the playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/io/Fields.h"

namespace underbunk {

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("volume", _volume);
    fields.Optional("pitch", _pitch);
    fields.Optional("loop", _loop);
    fields.Optional("positional", _positional);
    fields.Optional("mixerGroup", _mixerGroup);
}

void AudioSource::SetClip(const AudioClip* clip) {
    Stop();
    _clip = clip;
}

void AudioSource::Play() {
    // Not IsActiveAndEnabled: a neighbour may play this while it wakes, before this is enabled.
    if (!_clip || !IsEnabled() || !CanRunRoutines()) return;
    _isPlaying = true;
    _playedSeconds = 0;
    AudioSystem::Current().Start(*this);
}

Tween& AudioSource::TweenVolume(float to, float duration) {
    return TweenValue(*this, [this] { return _volume; }, [this](float volume) { _volume = volume; }, to, duration);
}

void AudioSource::Advance(float seconds) {
    if (!_isPlaying || _loop) return;
    // Tested before the step is added, so playing ends on the call after the length is reached. At
    // a pitch of 2, a clip of 1 second is through in half a second.
    _isPlaying = _playedSeconds < _clip->Length();
    _playedSeconds += seconds * _pitch;
}

} // namespace underbunk
