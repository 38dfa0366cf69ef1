/*
 * Reads an encoded sound whole and opens a decoder on it just to learn its length, so that an
 * empty sound fails on loading rather than on playing.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisDecoder.h"
#include "engine/io/Content.h"

namespace underbunk {

AudioClip::AudioClip(const std::string& path) : _path(path), _encoded(Content::Read(path)) {
    const VorbisDecoder decoder(_encoded, path);
    // 88200 frames at 44100 a second last 2 seconds.
    _length = static_cast<float>(decoder.FrameCount()) / static_cast<float>(decoder.FramesPerSecond());
    if (_length == 0) throw ContentError(path + ": the sound is empty or cut short");
}

void Read(const ContentValue& source, const AudioClip*& clip) {
    const auto path = source.As<std::string>();
    if (!Content::Exists(path)) source.Fail("there is no file \"" + path + "\"");
    clip = &Content::Load<AudioClip>(path);
}

} // namespace underbunk
