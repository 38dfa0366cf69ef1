/*
 * Plays one-shot sounds and a single music track, and keeps the player's two sound switches. A
 * sound gets its own AudioSource in PlayOneShot, is listed in _currentlyPlayedSounds while its
 * clip lasts, and is then cleaned up by the same routine. Music uses the one _musicSource and
 * changes by fading. Both look up their records in the resources first, and without a record
 * nothing starts.
 */
#include "core/audio/AudioManager.h"

#include "core/records/ResourcesSystem.h"
#include "core/saves/GameSerializationSystem.h"
#include "core/time/GameTimeManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace underbunk {
namespace {

// Both keys are part of the save format: under a renamed key a stored choice is no longer found,
// and the switch falls back to on.
constexpr std::string_view MusicKey = "Music_Enabled";
constexpr std::string_view SfxKey = "Sfx_Enabled";
constexpr float MusicFadeSeconds = 1;
constexpr float LowestRandomPitch = 0.75f;
constexpr float HighestRandomPitch = 1.25f;

} // namespace

void MixerData::Describe(Fields& fields) {
    fields.Required("mixerType", MixerType);
    fields.Required("mixer", Mixer);
    fields.Optional("volumeParameterName", VolumeParameterName);
}

void AudioManager::Describe(Fields& fields) {
    fields.Required("mixerDatas", _mixerDatas);
    fields.Required("musicSource", _musicSource);
}

// The saved switches have to be in place before the music starts, because the fade reads
// _isMusicEnabled when it swaps the clip.
Task<> AudioManager::Initialize() {
    LoadAndRegister(*this);
    PlayMusicOfDayState();
    co_await InitializableSingleton::Initialize();
}

void AudioManager::SaveData(GameSerializationData& data) {
    data.AddData(MusicKey, _isMusicEnabled ? 1 : 0);
    data.AddData(SfxKey, _isSfxEnabled ? 1 : 0);
}

// A missing value counts as on, and any number but 1 as off. Music only needs its flag here, while
// effects go through HandleSfx so that the mixer follows too.
void AudioManager::LoadData(const GameSerializationData& data) {
    _isMusicEnabled = data.TryGetData<int>(MusicKey).value_or(1) == 1;
    HandleSfx(data.TryGetData<int>(SfxKey).value_or(1) == 1);
}

void AudioManager::PlaySound(SoundType soundType, bool canRepeat, bool randomPitch) {
    const SoundDataSO* sound = Resources().GetSoundDataByType(soundType);
    if (sound && (canRepeat || !IsSoundPlaying(soundType))) PlayOneShot(sound, &GetNode(), false, randomPitch);
}

// Does not check for repeats, so the same sound can play at several places at once. The node made
// here is destroyed by PlayOneShot.
void AudioManager::PlaySoundAtPosition(SoundType soundType, Vec3 position, bool randomPitch) {
    const SoundDataSO* sound = Resources().GetSoundDataByType(soundType);
    if (!sound) return;
    Node& node = Scenes::CreateNode("sound");
    node.SetPosition(position);
    PlayOneShot(sound, &node, true, randomPitch);
}

// The record and the repeat check are looked at after the delay, not when this is called.
Routine AudioManager::PlaySoundDelayed(SoundType soundType, float delay, bool canRepeat, bool randomPitch) {
    co_await Seconds{delay};
    PlaySound(soundType, canRepeat, randomPitch);
}

bool AudioManager::IsSoundPlaying(SoundType soundType) const {
    return std::ranges::count(_currentlyPlayedSounds, soundType, &PlayedSound::type) > 0;
}

void AudioManager::StopSound(SoundType soundType) {
    for (const auto& [source, type] : _currentlyPlayedSounds) {
        if (type == soundType && source) source->Remove();
    }
    // Erased after the loop, because erasing inside it would invalidate the iteration.
    std::erase_if(_currentlyPlayedSounds, [soundType](const PlayedSound& each) { return each.type == soundType; });
}

void AudioManager::PlayMusic(SoundType soundType, bool instant) {
    const SoundDataSO* music = Resources().GetSoundDataByType(soundType);
    if (!music) return;
    const float fadeSeconds = instant ? 0 : MusicFadeSeconds;
    // Ends a fade still under way, so that two of them do not pull at the same volume.
    KillTweens(*_musicSource);
    // The clip is swapped at volume 0, between the two fades. A normal change thus takes 1 second
    // out and 1 second in, 2 in all; an instant one uses 0 for both.
    _musicSource->TweenVolume(0, fadeSeconds).OnComplete(this, [this, music, fadeSeconds] {
        _musicSource->SetClip(music->GetAudioClip());
        // With music off the clip is set all the same, so HandleMusic has the right one to play
        // later.
        if (_isMusicEnabled) _musicSource->Play();
        _musicSource->TweenVolume(music->GetClipVolume(), fadeSeconds);
    });
}

void AudioManager::PlayMusicOfDayState() {
    // GameTimeManager must exist by now, also during Initialize. Any state other than Night gets
    // the day's music.
    const bool isNight = GameTimeManager::Instance()->CurrentDayState() == DayStateType::Night;
    PlayMusic(isNight ? SoundType::NightMusic : SoundType::DayMusic, false);
}

void AudioManager::HandleMusic(bool isEnabled) {
    _isMusicEnabled = isEnabled;
    if (isEnabled) {
        _musicSource->Play();
    } else {
        _musicSource->Stop();
    }
}

// Effects are silenced at their mixer group, not by skipping them: sounds started while off still
// run and are listed.
void AudioManager::HandleSfx(bool isEnabled) {
    _isSfxEnabled = isEnabled;
    if (AudioMixerGroup* effects = GetAppropriateMixer(AudioOutputMixerType::SFX).Mixer)
        effects->SetVolume(isEnabled ? 1 : 0);
}

// Works on the listener, so the two switches and their saved values stay as they are.
void AudioManager::HandleSoundMute(bool isMuted) { AudioListener::SetVolume(isMuted ? 0 : 1); }

// Without an entry of that type the result has a null Mixer, which HandleSfx checks for.
MixerData AudioManager::GetAppropriateMixer(AudioOutputMixerType mixerType) const {
    const auto found = std::ranges::find(_mixerDatas, mixerType, &MixerData::MixerType);
    return found == _mixerDatas.end() ? MixerData() : *found;
}

Routine AudioManager::PlayOneShot(const SoundDataSO* sound, Ref<Node> node, bool isPositional, bool randomPitch) {
    const Ref<AudioSource> source = &node->AddComponent<AudioSource>();
    source->SetMixerGroup(GetAppropriateMixer(AudioOutputMixerType::SFX).Mixer);
    source->SetPositional(isPositional);
    source->SetClip(sound->GetAudioClip());
    source->SetVolume(sound->GetClipVolume());
    // A random pitch replaces the record's own and lies between 0.75 and 1.25.
    source->SetPitch(randomPitch ? _pitchStream.Range(LowestRandomPitch, HighestRandomPitch) : sound->GetClipPitch());
    source->Play();
    _currentlyPlayedSounds.push_back({source, sound->GetSoundType()});

    // The wait ignores pitch: a 2-second clip at pitch 1.25 still counts as playing for 2 seconds.
    co_await Seconds{sound->GetAudioClip()->Length()};

    std::erase_if(_currentlyPlayedSounds, [source](const PlayedSound& each) { return each.source == source; });
    // StopSound may have removed the source during the wait, and the node may be gone as well,
    // hence both checks.
    if (source) source->Remove();
    if (isPositional && node) node->Destroy();
}

void PlaySound(SoundType soundType, bool canRepeat, bool randomPitch) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(soundType, canRepeat, randomPitch);
}

} // namespace underbunk
