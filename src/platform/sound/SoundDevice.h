#pragma once

#include <memory>

namespace underbunk {

/// The machine's default sound output, as the current OpenAL context.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// False on a machine without one.
    bool IsOpen() const;
    /// A device goes on mixing even silence, until it is put to sleep.
    void SetAsleep(bool isAsleep);

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

} // namespace underbunk
