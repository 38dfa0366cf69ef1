/*
 * Opens the default OpenAL output with one context, makes it current for the whole program, and
 * pauses or resumes its mixing on request.
 */
#include "platform/sound/SoundDevice.h"

#include <AL/alc.h>

#include <array>
#include <utility>

namespace underbunk {

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isAsleep = false;
};

SoundDevice::SoundDevice() : _handles(std::make_unique<Handles>()) {
    // Mixing at the rate of the game's sounds keeps a browser from resampling the music chunk by chunk.
    constexpr std::array<ALCint, 3> Attributes{ALC_FREQUENCY, 44100, 0};
    _handles->device = alcOpenDevice(nullptr);
    // Each step needs the one before, so a machine without sound ends up with null handles and
    // IsOpen false.
    if (_handles->device) _handles->context = alcCreateContext(_handles->device, Attributes.data());
    if (_handles->context) alcMakeContextCurrent(_handles->context);
}

SoundDevice::~SoundDevice() {
    if (_handles->context) {
        // A context must stop being current before it is destroyed, and the device closes last.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_handles->context);
    }
    if (_handles->device) alcCloseDevice(_handles->device);
}

bool SoundDevice::IsOpen() const { return _handles->context != nullptr; }

void SoundDevice::SetAsleep(bool isAsleep) {
    // Repeating the present state does nothing.
    if (!IsOpen() || std::exchange(_handles->isAsleep, isAsleep) == isAsleep) return;
    // Pausing is an optional extension, so its function may be absent.
    void* extension = alcGetProcAddress(_handles->device, isAsleep ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    if (extension) reinterpret_cast<void (*)(ALCdevice*)>(extension)(_handles->device);
}

} // namespace underbunk
