/*
 * Passes the volume on to the current AudioSystem, and makes itself that system's listener
 * whenever it is enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace underbunk {

float AudioListener::Volume() { return AudioSystem::Current().Volume(); }

void AudioListener::SetVolume(float volume) { AudioSystem::Current().SetVolume(volume); }

void AudioListener::OnEnable() { AudioSystem::Current().SetListener(*this); }

} // namespace underbunk
