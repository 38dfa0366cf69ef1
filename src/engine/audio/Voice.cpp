/*
 * Plays a clip through one OpenAL source, in one of two ways chosen by the clip's length. A clip
 * of up to ten seconds shares one fully decoded buffer with the other voices of that clip, while a
 * longer one is fed from its own decoder through a queue of small buffers. Each call to Play sets
 * the source's properties, tops up the queue and starts the source where needed. If no source
 * could be had, playing and pausing do nothing.
 */
#include "engine/audio/Voice.h"

#include "engine/base/Engine.h"

#include <AL/al.h>

#include <algorithm>
#include <map>
#include <vector>

namespace underbunk {
namespace {

constexpr float LongestKeptClipSeconds = 10;
constexpr float FullVolumeDistance = 2;

// A chunk of stereo at 44.1 kHz lasts 0.19 s, so the queue rides out a stall of two seconds.
constexpr std::size_t ChunkSampleCount = 16384;
constexpr int QueuedChunkLimit = 12;
// At two chunks a frame an empty queue takes six frames to fill, which spreads out the cost of
// decoding.
constexpr int ChunksPerFrame = 2;

ALuint NewBuffer(const VorbisDecoder& decoder, std::span<const std::int16_t> samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, decoder.ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), decoder.FramesPerSecond());
    return buffer;
}

class KeptClip {
public:
    explicit KeptClip(const AudioClip& clip) {
        VorbisDecoder decoder(clip.Encoded(), clip.Path());
        std::vector<std::int16_t> samples(decoder.FrameCount() * static_cast<std::size_t>(decoder.ChannelCount()));
        _buffer = NewBuffer(decoder, decoder.Decode(samples));
    }
    ~KeptClip() { alDeleteBuffers(1, &_buffer); }
    KeptClip(const KeptClip&) = delete;
    KeptClip& operator=(const KeptClip&) = delete;

    static ALuint BufferOf(const AudioClip& clip) {
        // The clip is decoded only when its address is new to the map; later voices get the same
        // buffer.
        return Engine::State<std::map<const AudioClip*, KeptClip>>().try_emplace(&clip, clip).first->second._buffer;
    }

private:
    ALuint _buffer = 0;
};

} // namespace

Voice::Voice(const AudioClip& clip) {
    alGenSources(1, &_source);
    if (_source == 0) return;
    // Positions count from the listener, so a zero offset is heard right at the ears.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_source, AL_REFERENCE_DISTANCE, FullVolumeDistance);
    if (clip.Length() > LongestKeptClipSeconds) {
        _stream.emplace(clip.Encoded(), clip.Path());
    } else {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(KeptClip::BufferOf(clip)));
    }
}

Voice::~Voice() {
    if (_source == 0) return;
    // Stopping marks every queued buffer as played, so the next step can free them all. A kept
    // clip's buffer is shared and is left alone.
    alSourceStop(_source);
    if (_stream) DropPlayedChunks();
    alDeleteSources(1, &_source);
}

void Voice::Play(const Manner& manner) {
    if (_source == 0) return;
    alSourcef(_source, AL_GAIN, std::clamp(manner.volume, 0.0f, 1.0f));
    alSourcef(_source, AL_PITCH, manner.pitch);
    alSource3f(_source, AL_POSITION, manner.offset.x, manner.offset.y, -manner.offset.z); // OpenAL looks along -Z.

    const int state = Query(AL_SOURCE_STATE);
    if (_stream) {
        DropPlayedChunks();
        QueueChunks(manner.isLooping);
    } else if (Query(AL_LOOPING) != int{manner.isLooping}) {
        // A stream loops by rewinding its decoder instead, because AL_LOOPING would repeat the
        // queue.
        alSourcei(_source, AL_LOOPING, manner.isLooping);
    }
    // A stall that outlasts the queue makes OpenAL stop the source by itself, and newly queued
    // chunks then call for a restart. At the end of a clip nothing is queued, so it stays stopped.
    const bool hasRunDry = state == AL_STOPPED && _stream && Query(AL_BUFFERS_QUEUED) > 0;
    // Calling alSourcePlay on a source that is already playing would start it over, hence the
    // check.
    if (state == AL_INITIAL || state == AL_PAUSED || hasRunDry) alSourcePlay(_source);
}

void Voice::Pause() const {
    if (_source != 0) alSourcePause(_source);
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

void Voice::DropPlayedChunks() const {
    for (int count = Query(AL_BUFFERS_PROCESSED); count > 0; --count) {
        ALuint buffer = 0;
        // OpenAL refuses to delete a buffer that is still in a queue, so it is taken out first.
        alSourceUnqueueBuffers(_source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

void Voice::QueueChunks(bool isLooping) {
    VorbisDecoder& stream = _stream.value();
    // With 11 chunks queued this adds one, and with 12 none.
    for (int count = std::min(ChunksPerFrame, QueuedChunkLimit - Query(AL_BUFFERS_QUEUED)); count > 0; --count) {
        std::vector<std::int16_t> room(ChunkSampleCount);
        std::span<std::int16_t> samples = stream.Decode(room);
        if (samples.empty() && isLooping) {
            stream.Rewind();
            samples = stream.Decode(room);
        }
        // Either a clip that does not loop has ended, and its queue plays out, or the clip holds
        // no sound even after the rewind.
        if (samples.empty()) return;
        const ALuint buffer = NewBuffer(stream, samples);
        alSourceQueueBuffers(_source, 1, &buffer);
    }
}

} // namespace underbunk
