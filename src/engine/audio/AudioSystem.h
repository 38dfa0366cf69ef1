#pragma once

#include "engine/base/Ref.h"
#include "engine/base/System.h"

#include <memory>
#include <vector>

namespace underbunk {

class AudioListener;
class AudioSource;
class Voice;

/// Follows the playing sources through the game's time, and gives them voices once it is audible.
class AudioSystem final : public System {
public:
    static AudioSystem& Current();

    /// From now on sound goes to the current OpenAL context, which must outlive the Engine.
    void MakeAudible() { _isAudible = true; }
    /// Holds every voice until the next frame; for a game that stops stepping.
    void Pause();

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    void SetListener(const AudioListener& listener);
    void Start(AudioSource& source);

    void Step(Phase phase) override;
    void Shutdown() override { _playbacks.clear(); }

private:
    struct Playback {
        Ref<AudioSource> source;
        std::shared_ptr<Voice> voice;
    };

    void Sound(Playback& playback) const;

    std::vector<Playback> _playbacks;
    Ref<const AudioListener> _listener;
    float _volume = 1;
    bool _isAudible = false;
};

} // namespace underbunk
