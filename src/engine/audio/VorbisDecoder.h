#pragma once

#include <cstdint>
#include <span>
#include <string>

struct stb_vorbis;

namespace underbunk {

/// Reads Ogg Vorbis bytes, which must outlive it, as 16-bit frames of one or two channels.
class VorbisDecoder {
public:
    /// Throws ContentError, naming the path, when the bytes are no such file.
    VorbisDecoder(const std::string& bytes, const std::string& path);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    int ChannelCount() const { return _channelCount; }
    int FramesPerSecond() const { return _framesPerSecond; }
    std::size_t FrameCount() const;

    /// Returns the part that it filled, which is empty at the end of the file.
    std::span<std::int16_t> Decode(std::span<std::int16_t> samples);
    void Rewind();

private:
    stb_vorbis* _file;
    int _channelCount = 0;
    int _framesPerSecond = 0;
};

} // namespace underbunk
