/*
 * Wraps an stb_vorbis handle that reads from bytes in memory, from opening to closing. Decoding
 * moves a position forward through the file until nothing is left, and rewinding sets it back to
 * the start.
 */
#include "engine/audio/VorbisDecoder.h"

#include "engine/io/Content.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

namespace underbunk {

VorbisDecoder::VorbisDecoder(const std::string& bytes, const std::string& path)
    : _file(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                   nullptr, nullptr)) {
    // A throw here skips the destructor, but the handle is null and there is nothing to close.
    if (!_file) throw ContentError(path + ": this is no Ogg Vorbis sound");
    const stb_vorbis_info info = stb_vorbis_get_info(_file);
    _channelCount = std::min(info.channels, 2);
    _framesPerSecond = static_cast<int>(info.sample_rate);
}

VorbisDecoder::~VorbisDecoder() { stb_vorbis_close(_file); }

std::size_t VorbisDecoder::FrameCount() const { return stb_vorbis_stream_length_in_samples(_file); }

std::span<std::int16_t> VorbisDecoder::Decode(std::span<std::int16_t> samples) {
    const int frameCount = stb_vorbis_get_samples_short_interleaved(_file, _channelCount, samples.data(),
                                                                    static_cast<int>(samples.size()));
    // The library counts frames, not samples: 8192 stereo frames fill 16384 samples.
    return samples.first(static_cast<std::size_t>(frameCount) * static_cast<std::size_t>(_channelCount));
}

void VorbisDecoder::Rewind() { stb_vorbis_seek_start(_file); }

} // namespace underbunk
