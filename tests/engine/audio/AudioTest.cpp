/*
 * Renders the engine's sound into memory through an OpenAL loopback device and judges the samples.
 * Listen makes the audio system audible, then alternates one engine frame with one frame's worth
 * of rendered sound, so that game time and sound time stay in step. Loudness and the loop test are
 * built on it. A test that never calls Listen sees only the playing state of a source.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/io/Content.h"
#include "support/EngineTest.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace underbunk {
namespace {

constexpr int SampleRate = 44100;
// Divides evenly into 735, so no fraction of a sample is lost from frame to frame.
constexpr std::size_t SamplesPerFrame = SampleRate / 60;

/// A stereo sound device that plays into memory.
class Loopback {
public:
    Loopback() {
        // Pairs of key and value, ended by 0. The limiter is off because it would turn loud
        // passages down and spoil the ratios that the tests measure.
        const std::array<ALCint, 9> attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,           ALC_FREQUENCY,   SampleRate,
                                               ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
        // The device is already open here, since its member initializer runs before the
        // constructor body.
        _context = alcCreateContext(_device, attributes.data());
        alcMakeContextCurrent(_context);
    }
    ~Loopback() {
        // The order matters: a context is released before it is destroyed, and a device can close
        // only once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }
    // A copy would destroy the same context and close the same device a second time.
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;

    /// Left and right.
    void RecordFrame(std::vector<Vec2>& samples) const {
        samples.resize(samples.size() + SamplesPerFrame);
        // Writes into the tail just added. A Vec2 is two floats, which matches the interleaved
        // stereo float format of the context.
        alcRenderSamplesSOFT(_device, &samples[samples.size() - SamplesPerFrame], SamplesPerFrame);
    }

private:
    ALCdevice* _device = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* _context;
};

/// The device comes first, so that it outlives the Engine.
class AudioTest : protected Loopback, public EngineTest {
protected:
    AudioSource& Source(std::string_view fields) {
        // Doubled braces are fmt's escape for single ones; the innermost pair takes the fields.
        return *Build(fmt::format(R"({{"name": "Source", "components": {{"AudioSource": {{{}}}}}}})", fields))
                    .GetComponent<AudioSource>();
    }

    std::vector<Vec2> Listen(int frameCount) {
        AudioSystem::Current().MakeAudible();
        std::vector<Vec2> samples;
        for (int frame = 0; frame < frameCount; ++frame) {
            // The engine runs first, so that what it changes in this frame is heard in the samples
            // recorded next.
            RunFrames(1);
            RecordFrame(samples);
        }
        return samples;
    }

    /// Of each ear over half a second, once what came before has faded.
    Vec2 Loudness() {
        Listen(3);
        Vec2 sum;
        // The root of a sum and not of a mean: it grows with the recording's length, so compare
        // only values from this method.
        for (const Vec2& sample : Listen(30)) sum += sample * sample;
        return sqrt(sum);
    }

    Vec2 LoudnessOf(AudioSource& source) {
        source.Play();
        return Loudness();
    }
};

TEST_F(AudioTest, WithoutADeviceASourcePlaysForItsLengthAtItsPitch) {
    AudioSource& source = Source(R"("clip": "sounds/ToiletFlush.ogg", "pitch": 2)");
    const float length = source.Clip()->Length();
    ASSERT_GT(length, 1);

    source.Play();
    // At pitch 2 the clip takes half its length. The checks lie 0.1 seconds before and after that
    // end.
    RunSeconds(length / 2 - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheVolumesOfSourceGroupsAndListenerMultiply) {
    AudioSource& source = Source(R"("clip": "sounds/ToiletFlush.ogg", "mixerGroup": "SFX")");
    const float full = LoudnessOf(source).x;
    ASSERT_GT(full, 1);

    source.SetVolume(0.5f);
    AudioMixerGroup::Named("SFX").SetVolume(0.5f);
    AudioMixerGroup::Named("Master").SetVolume(0.5f);
    AudioMixerGroup::Named("Music").SetVolume(0);
    // Source, SFX and Master each halve the sound: 0.5 * 0.5 * 0.5 = 0.125. Music at zero must not
    // matter to a source in another group.
    EXPECT_NEAR(LoudnessOf(source).x / full, 0.125f, 0.005f);

    AudioListener::SetVolume(0);
    EXPECT_LT(LoudnessOf(source).x, 0.001f);
}

TEST_F(AudioTest, APositionalSourceIsHeardFromItsSideUntilItIsDestroyed) {
    Node& head = Build(R"({"name": "Head", "components": {"AudioListener": {}}})");
    AudioSource& source = Source(R"("clip": "sounds/ToiletFlush.ogg", "positional": true)");
    source.GetNode().SetPosition({0, 0, 3});

    // The head turns to face -X, which puts the source at +Z on its right.
    head.SetLocalEulerAngles({0, -90, 0});
    const Vec2 onTheRight = LoudnessOf(source);
    EXPECT_GT(onTheRight.y, onTheRight.x * 2);

    source.GetNode().Destroy();
    EXPECT_LT(length(Loudness()), 0.001f);
}

TEST_F(AudioTest, StreamedMusicLoopsWithoutLosingASample) {
    AudioSource& source = Source(R"("clip": "sounds/NightMusic.ogg", "loop": true)");
    const std::size_t period = VorbisDecoder(source.Clip()->Encoded(), "").FrameCount();
    source.Play();

    // One whole period and three seconds more, so that the recording runs past the loop point.
    const std::vector<Vec2> samples = Listen(static_cast<int>(period / SamplesPerFrame) + 180);

    float largestDifference = 0;
    float peak = 0;
    // Each sample is compared with the one a period later. A single sample lost or doubled at the
    // loop would shift all that follow.
    for (std::size_t index = SamplesPerFrame; index + period < samples.size(); ++index) {
        largestDifference = std::max(largestDifference, distance(samples[index], samples[index + period]));
        peak = std::max(peak, length(samples[index]));
    }
    // Silence would also repeat perfectly, so the music must be shown to sound at all.
    EXPECT_GT(peak, 0.01f);
    EXPECT_LT(largestDifference, 0.0001f);
}

TEST_F(AudioTest, MusicReturnsAfterAStallLongerThanItsQueue) {
    Source(R"("clip": "sounds/DayMusic.ogg")").Play();
    Listen(10);

    std::vector<Vec2> unattended;
    // Five seconds of sound are rendered without an engine frame, so nothing refills the stream's
    // queue and it runs dry.
    for (int frame = 0; frame < 300; ++frame) RecordFrame(unattended);

    EXPECT_GT(Loudness().x, 0.1f);
}

TEST_F(AudioTest, ABrokenClipIsNamed) {
    // Only the first 100 bytes are kept, so the clip is cut off near its start.
    WriteContent("sounds/Broken.ogg", Content::Read("sounds/Dig.ogg").substr(0, 100));
    EXPECT_THAT([this] { Source(R"("clip": "sounds/Broken.ogg")"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("sounds/Broken.ogg")));
}

} // namespace
} // namespace underbunk
