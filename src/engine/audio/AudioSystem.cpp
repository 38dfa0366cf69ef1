/*
 * Keeps one playback for each started source and, once a frame in the Sound phase, moves them on
 * by the frame's time. Playbacks that have ended or lost their source are then dropped, and the
 * rest are passed to their voices if the system is audible. A voice is made when its playback
 * first sounds.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/base/Engine.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace underbunk {

AudioSystem& AudioSystem::Current() { return Engine::State<AudioSystem>(); }

void AudioSystem::Pause() {
    for (const Playback& playback : _playbacks) {
        if (playback.voice) playback.voice->Pause();
    }
}

void AudioSystem::SetListener(const AudioListener& listener) { _listener = &listener; }

void AudioSystem::Start(AudioSource& source) {
    // A source started again loses its old playback and the voice in it, so its next voice begins
    // at the clip's start.
    std::erase_if(_playbacks, [&](const Playback& playback) { return playback.source.Get() == &source; });
    _playbacks.push_back({&source});
}

void AudioSystem::Step(Phase phase) {
    if (phase != Phase::Sound) return;
    for (const Playback& playback : _playbacks) {
        if (playback.source) playback.source->Advance(Time::DeltaTime());
    }
    // This must come before the sounding below, which dereferences each source without a check.
    std::erase_if(_playbacks,
                  [](const Playback& playback) { return !playback.source || !playback.source->IsPlaying(); });
    if (!_isAudible) return;
    for (Playback& playback : _playbacks) Sound(playback);
}

void AudioSystem::Sound(Playback& playback) const {
    const AudioSource& source = *playback.source;
    if (!playback.voice) playback.voice = std::make_shared<Voice>(*source.Clip());

    Vec3 offset;
    if (source.IsPositional() && _listener) {
        const Node& ears = _listener->GetNode();
        // The conjugate undoes the ears' rotation: ears turned to face +X hear a source 3 units
        // along +X at (0, 0, 3), straight ahead.
        offset = conjugate(ears.Rotation()) * (source.GetNode().Position() - ears.Position());
    }
    const float groupVolume = source.MixerGroup() ? source.MixerGroup()->EffectiveVolume() : 1;
    playback.voice->Play({.volume = source.Volume() * groupVolume * _volume,
                          .pitch = source.Pitch(),
                          .isLooping = source.IsLooping(),
                          .offset = offset});
}

} // namespace underbunk
