/*
 * Drives the audio manager through a started game and checks which sources exist, play and are
 * heard. One-shot effects appear as AudioSource components on the manager's own node, so counting
 * them tells how many are live, while the music is read from a separate node. Waits are worked out
 * from the clip lengths in the sound records, so they follow the content. The helpers dereference
 * live instances and records, so they need a started game.
 */
#include "core/audio/AudioManager.h"
#include "core/records/ResourcesSystem.h"
#include "engine/audio/AudioSource.h"
#include "support/FrameworkTest.h"

namespace underbunk {
namespace {

class Sounds : public FrameworkTest {
protected:
    static AudioManager& Audio() { return *AudioManager::Instance(); }
    static AudioSource& Music() { return *Scenes::Find("AudioManager/Music")->GetComponent<AudioSource>(); }
    static std::vector<Ref<AudioSource>> OneShots() { return Audio().GetNode().GetComponents<AudioSource>(); }
    static const SoundDataSO& RecordOf(SoundType type) { return *Resources().GetSoundDataByType(type); }
    static Driver::Duration LengthOf(SoundType type) {
        return Driver::Duration(RecordOf(type).GetAudioClip()->Length());
    }
};

TEST_F(Sounds, ASoundBlocksItsReplayForTheLengthOfItsClip) {
    game.Start();
    PlaySound(SoundType::ToiletFlush, false, true);
    // Stops 0.1 s short of the clip's end, so the second request still meets the first sound and
    // must add no source. The 0.2 s further down then lead 0.1 s past the end.
    game.RunFor(LengthOf(SoundType::ToiletFlush) - 0.1s);
    PlaySound(SoundType::ToiletFlush);
    EXPECT_EQ(OneShots().size(), 1U);

    game.RunFor(0.2s);
    EXPECT_FALSE(Audio().IsSoundPlaying(SoundType::ToiletFlush));
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(Sounds, StoppingEndsAllRepeatsAndSparesTheRestartedSound) {
    game.Start();
    // With true as the second argument the sound may overlap itself, so three requests in one
    // frame give three sources.
    for (int count = 0; count < 3; ++count) PlaySound(SoundType::ToiletFlush, true);
    EXPECT_EQ(OneShots().size(), 3U);
    game.RunFor(0.5s);

    Audio().StopSound(SoundType::ToiletFlush);
    PlaySound(SoundType::ToiletFlush);
    game.RunFrames(1);
    EXPECT_EQ(OneShots().size(), 1U);
    // The first three began 0.5 s before the restart. An end timer left over from them would fire
    // within this wait and cut the new sound off 0.5 s early.
    game.RunFor(LengthOf(SoundType::ToiletFlush) - 0.2s);
    EXPECT_TRUE(Audio().IsSoundPlaying(SoundType::ToiletFlush));
}

TEST_F(Sounds, PositionalDelayedAndUnknownSoundsLeaveNothingBehind) {
    game.Start();
    Audio().PlaySoundDelayed(SoundType::Punch, 0.05f);
    Audio().StopDelayedAudios();
    PlaySound(SoundType::Helicopter);
    // A positional sound lives on a node of its own named "sound", not on the manager, which is
    // why OneShots() stays empty while it plays.
    Audio().PlaySoundAtPosition(SoundType::ToiletFlush, {1, 2, 3});
    game.RunFor(0.1s);
    EXPECT_TRUE(OneShots().empty());
    EXPECT_EQ(Scenes::Find("sound")->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(log.TakeErrors("Sound data of type Helicopter does not exists!"), 1);

    game.RunFor(LengthOf(SoundType::ToiletFlush));
    EXPECT_FALSE(Scenes::Find("sound"));
}

TEST_F(Sounds, TheMusicChangesSilentlyWhileItIsSwitchedOff) {
    game.Start(Save::AfterTutorial().With("Curr_Time", 78000).With("Music_Enabled", 0));
    EXPECT_EQ(Music().Clip(), RecordOf(SoundType::DayMusic).GetAudioClip());
    game.RunFor(15s);
    EXPECT_FALSE(Music().IsPlaying());

    // Switching the music on must reveal the night clip at its own volume, which shows that the
    // change of track went on while nothing was heard.
    Audio().HandleMusic(true);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip(), RecordOf(SoundType::NightMusic).GetAudioClip());
    EXPECT_EQ(Music().Volume(), RecordOf(SoundType::NightMusic).GetClipVolume());
}

TEST_F(Sounds, TheMusicLastAskedForWins) {
    game.Start();
    Audio().PlayMusic(SoundType::NightMusic, false);
    game.RunFor(1.5s);
    Audio().PlayMusic(SoundType::DayMusic, false);
    game.RunFor(3s);

    EXPECT_EQ(Music().Clip(), RecordOf(SoundType::DayMusic).GetAudioClip());
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(Sounds, TheEffectsSwitchSilencesEffectsOnlyAndIsKept) {
    game.Start();
    Audio().HandleSfx(false);
    game.Restart();
    PlaySound(SoundType::Dig);

    // The effect still gets a source. Its silence comes from the mixer group, so the music's group
    // must stay at 1.
    EXPECT_EQ(OneShots().at(0)->MixerGroup()->EffectiveVolume(), 0);
    EXPECT_EQ(Music().MixerGroup()->EffectiveVolume(), 1);
    EXPECT_TRUE(Music().IsPlaying());
}

} // namespace

} // namespace underbunk
