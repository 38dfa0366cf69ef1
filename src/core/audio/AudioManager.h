#pragma once

#include "core/audio/SoundType.h"
#include "core/saves/ISerializable.h"
#include "core/startup/InitializableSingleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace underbunk {

class AudioMixerGroup;
class AudioSource;
class SoundDataSO;

enum class AudioOutputMixerType : std::uint8_t { Master, Music, SFX, VehicleRCC };

struct MixerData {
    void Describe(Fields& fields);

    AudioOutputMixerType MixerType = AudioOutputMixerType::Master;
    AudioMixerGroup* Mixer = nullptr;
    std::string VolumeParameterName;
};

/// Plays all sounds and the music. A sound without a record is logged and stays silent.
class AudioManager final : public InitializableSingleton<AudioManager>, public ISerializable {
public:
    void Describe(Fields& fields) override;
    Task<> Initialize() override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    /// Unless it can repeat, a sound that is still playing is not started again.
    void PlaySound(SoundType soundType, bool canRepeat = false, bool randomPitch = false);
    void PlaySoundAtPosition(SoundType soundType, Vec3 position, bool randomPitch = false);
    Routine PlaySoundDelayed(SoundType soundType, float delay, bool canRepeat = false, bool randomPitch = false);
    /// True for the length of the clip, whatever its pitch, and also with the effects switched off.
    bool IsSoundPlaying(SoundType soundType) const;
    void StopSound(SoundType soundType);
    /// Drops the delayed sounds, and the clean-up of those that are playing.
    void StopDelayedAudios() { StopAllRoutines(); }

    /// Fades the music out and the new one in, a second each unless instant. The last call wins.
    void PlayMusic(SoundType soundType, bool instant);
    /// Fades to the day's or the night's music, as the clock has it.
    void PlayMusicOfDayState();

    bool IsMusicEnabled() const { return _isMusicEnabled; }
    bool IsSfxEnabled() const { return _isSfxEnabled; }
    void HandleMusic(bool isEnabled);
    void HandleSfx(bool isEnabled);
    /// Silences music and effects alike, whatever the two switches say.
    void HandleSoundMute(bool isMuted);

private:
    struct PlayedSound {
        Ref<AudioSource> source;
        SoundType type;
    };

    MixerData GetAppropriateMixer(AudioOutputMixerType mixerType) const;
    /// Plays on the node and cleans up afterwards; a positional sound takes its node with it.
    Routine PlayOneShot(const SoundDataSO* sound, Ref<Node> node, bool isPositional, bool randomPitch);

    std::vector<MixerData> _mixerDatas;
    Ref<AudioSource> _musicSource;
    std::vector<PlayedSound> _currentlyPlayedSounds;
    RandomStream _pitchStream;
    bool _isMusicEnabled = true;
    bool _isSfxEnabled = true;
};

/// Does nothing while the sound service has not started.
void PlaySound(SoundType soundType, bool canRepeat = false, bool randomPitch = false);

} // namespace underbunk
