#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisDecoder.h"

#include <optional>

namespace underbunk {

/// One playing of a clip on the sound device. A short clip is decoded once and kept; a long one is
/// decoded a little every frame.
class Voice {
public:
    struct Manner {
        float volume;
        float pitch;
        bool isLooping;
        Vec3 offset; ///< From the listener, in its own axes.
    };

    explicit Voice(const AudioClip& clip);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Called every frame: starts, resumes or keeps playing.
    void Play(const Manner& manner);
    void Pause() const;

private:
    int Query(int property) const;
    void DropPlayedChunks() const;
    void QueueChunks(bool isLooping);

    unsigned _source = 0; ///< 0 when the device has no voice left.
    std::optional<VorbisDecoder> _stream;
};

} // namespace underbunk
