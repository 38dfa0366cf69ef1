/*
 * Exercises the save files on a real disk: when they are written, which slot they take, which one
 * is loaded, and what survives damage or failure. Saves rotate through four numbered slots, and an
 * older file name without a number is still read. Tests plant files with chosen write times or let
 * the game save, then start it and read the tutorial index back to see which file won.
 */
#include "core/saves/GameSerializationSystem.h"
#include "core/ports/Tutorial.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/FrameworkTest.h"
#include "world/tutorial/TutorialManager.h"

namespace underbunk {
namespace {

using testing::ElementsAre;

// Makes a whole save fail by throwing while the objects are being asked for their data.
struct FailingObject final : Object, ISerializable {
    void SaveData(GameSerializationData& /*data*/) override { throw std::runtime_error("out of ink"); }
    void LoadData(const GameSerializationData& /*data*/) override {}
};

/// Something that the player has one of, in one keeper or the other.
struct Keeper final : Object, ISerializable {
    Keeper(std::string key, int count) : key(std::move(key)), count(count) {}
    void SaveData(GameSerializationData& data) override { data.AddData(key, count); }
    void LoadData(const GameSerializationData& /*data*/) override {}

    std::string key;
    int count;
};

/// The tutorial's index stands for the player's progress.
class SaveStore : public FrameworkTest {
protected:
    std::string PathOf(const std::string& name) const { return game.DataFolder().Path() + "/Save/" + name; }
    std::vector<std::string> FileNames() { return disk.List(PathOf("")); }

    void Store(int progress, int slot, FileTime seconds) {
        Save().With("TUT_STATE", progress).WriteTo(game.DataFolder().Path(), slot);
        // The write time is given in seconds and stored in nanoseconds. Setting it by hand lets a
        // test decide which file counts as the newest.
        disk.SetWriteTime(PathOf(fmt::format("SaveDat_{}", slot)), seconds * 1'000'000'000);
    }

    void SaveProgress(int progress) {
        TutorialManager::Instance()->ChangeCurrentObjectiveId(progress);
        SaveGame();
        game.RunFrames(1);
    }

    int ProgressAfterStart() {
        game.Start();
        return Tutorial::CurrentIndex();
    }

    PosixFileSystem disk;
};

TEST_F(SaveStore, EveryRequestWritesASlotOfItsOwn) {
    game.Start();
    SaveGame();
    SaveProgress(4);
    // Two saves have been requested but only one frame has run, so only the first is on disk. The
    // second follows a frame later in the next slot instead of being merged with it.
    EXPECT_THAT(FileNames(), ElementsAre("SaveDat_1"));
    game.RunFrames(1);
    EXPECT_THAT(FileNames(), ElementsAre("SaveDat_1", "SaveDat_2"));
    EXPECT_EQ(game.NewestSave()["TUT_STATE"], 4);

    GameSerializationSystem::Instance()->HandleSaveWithDelay(0.1f);
    // The delay of 0.1 s is not yet over after five frames and is after the sixth.
    game.RunFrames(5);
    EXPECT_THAT(FileNames(), ElementsAre("SaveDat_1", "SaveDat_2"));
    game.RunFrames(1);
    EXPECT_THAT(FileNames(), ElementsAre("SaveDat_1", "SaveDat_2", "SaveDat_3"));
}

TEST_F(SaveStore, AFileHoldsEveryObjectAsItWasAtOneMoment) {
    game.Start();
    Keeper first("FIRST", 1);
    Keeper second("SECOND", 0);
    LoadAndRegister(first);
    LoadAndRegister(second);

    SaveGame();
    // It changes hands every frame: had the two been asked in different frames, the file would hold
    // it twice or not at all.
    for (int frame = 0; frame < 30; ++frame) {
        game.RunFrames(1);
        std::swap(first.count, second.count);
    }

    const Save saved = game.NewestSave();
    EXPECT_EQ(saved["FIRST"].get<int>() + saved["SECOND"].get<int>(), 1);
}

TEST_F(SaveStore, LosingFocusSavesAtOnceButNotDuringStartUp) {
    game.Launch();
    // Stops as soon as the save system exists, while other managers may not have loaded yet. A
    // file written now could replace real progress with a half-started game, so neither the
    // request nor the loss of focus may leave one.
    game.RunUntil([] { return static_cast<bool>(GameSerializationSystem::Instance()); }, 1s);
    SaveGame();
    game.SetFocus(false);
    game.SetFocus(true);
    game.RunUntilLoaded();
    EXPECT_THAT(FileNames(), ElementsAre());

    TutorialManager::Instance()->ChangeCurrentObjectiveId(9);
    // No frame runs between this and the check, so the file has to be written within the call
    // itself.
    game.SetFocus(false);
    EXPECT_EQ(game.NewestSave()["TUT_STATE"], 9);
}

TEST_F(SaveStore, TheNewestFileWinsAndTiesGoToTheLegacyFileThenTheLowerSlot) {
    // Write times decide, not slot numbers: slot 3 at 300 beats slot 0 at 200. Slot 1 then ties
    // with slot 3 and wins as the lower one.
    Store(13, 3, 300);
    Store(10, 0, 200);
    EXPECT_EQ(ProgressAfterStart(), 13);

    Store(11, 1, 300);
    EXPECT_EQ(ProgressAfterStart(), 11);

    Store(12, 2, 300);
    // The file keeps its write time of 300 under the legacy name, so it ties with slots 1 and 3
    // and goes first. It was written for slot 2, and the next save accordingly goes to slot 3.
    disk.Move(PathOf("SaveDat_2"), PathOf("SaveDat"));
    EXPECT_EQ(ProgressAfterStart(), 12);
    SaveProgress(14);
    EXPECT_EQ(log.Count("SAVED ON SLOT: 3"), 1);
}

TEST_F(SaveStore, TheLastSaveIsLoadedEvenWhenTheClockRunsBackwards) {
    game.Start();
    for (int progress = 1; progress <= 6; ++progress) {
        // Each save is an hour earlier than the one before by the device's clock. The six go to
        // slots 1, 2, 3, 0, 1 and 2, and the last must load although it bears the earliest time.
        game.device->millisecondsAtStart -= 3'600'000;
        SaveProgress(progress);
    }

    EXPECT_THAT(FileNames(), ElementsAre("SaveDat_0", "SaveDat_1", "SaveDat_2", "SaveDat_3"));
    EXPECT_EQ(ProgressAfterStart(), 6);
}

TEST_F(SaveStore, DamagedFilesAreMovedAsideAndTheNextNewestIsLoaded) {
    Store(7, 0, 100);
    // The three damaged files are empty, cut short and invalid UTF-8. They are written now and so
    // are newer than slot 0, which means they are tried before it. The legacy file appears as slot
    // -1 in its new name.
    disk.Write(PathOf("SaveDat_1"), "");
    disk.Write(PathOf("SaveDat_2"), disk.Read(PathOf("SaveDat_0")).substr(0, 30));
    disk.Write(PathOf("SaveDat"), "\xff\xfe");

    EXPECT_EQ(ProgressAfterStart(), 7);
    EXPECT_EQ(log.TakeErrors("LOADING ERROR!"), 3);
    EXPECT_THAT(FileNames(),
                ElementsAre("SaveDat_0", "TRB_SaveData_-1_CORRUPTED_2026_1_1_12_0_0",
                            "TRB_SaveData_1_CORRUPTED_2026_1_1_12_0_0", "TRB_SaveData_2_CORRUPTED_2026_1_1_12_0_0"));

    disk.Write(PathOf("SaveDat_0"), "nonsense");
    EXPECT_EQ(ProgressAfterStart(), 0);
    EXPECT_EQ(log.TakeErrors("LOADING ERROR!"), 1);
}

TEST_F(SaveStore, AFailedSaveLeavesTheEarlierOnesIntact) {
    Store(3, 1, 100);
    Store(4, 0, 200);
    const std::string oldSlot = disk.Read(PathOf("SaveDat_1"));
    game.Start();

    // Slot 0 is loaded, so the next save goes to slot 1. A folder under the name of its temporary
    // file makes the write fail before SaveDat_1 itself is touched.
    disk.CreateFolders(PathOf("SaveDat_1.new"));
    SaveProgress(5);
    EXPECT_EQ(log.TakeErrors("SaveDat_1"), 1);

    FailingObject failing;
    LoadAndRegister(failing);
    SaveProgress(6);
    EXPECT_EQ(log.Count("SAVING ERROR! out of ink"), 1);

    EXPECT_EQ(log.Count("SAVED ON SLOT"), 0);
    EXPECT_EQ(disk.Read(PathOf("SaveDat_1")), oldSlot);
    EXPECT_EQ(ProgressAfterStart(), 4);
}

TEST_F(SaveStore, NothingBringsAClearedGameBack) {
    game.Start(Save::AfterTutorial());
    // One save is queued and another is waiting for its delay when the game is cleared. Either
    // would bring the old progress back, as would saving on loss of focus, so none of them may
    // write.
    SaveGame();
    GameSerializationSystem::Instance()->HandleSaveWithDelay(0.1f);
    GameSerializationSystem::Instance()->ClearSave();
    game.RunFor(1s);
    game.SetFocus(false);
    EXPECT_THAT(FileNames(), ElementsAre());

    // Reloading the main scene ends the ban on saving, and the slots start again at 1.
    Scenes::Load("MainScene");
    game.RunFrames(1);
    game.RunUntilLoaded();
    EXPECT_EQ(Tutorial::CurrentIndex(), 0);
    SaveProgress(1);
    EXPECT_THAT(FileNames(), ElementsAre("SaveDat_1"));
}

TEST_F(SaveStore, KeysThatNobodyClaimsAreCarriedAlong) {
    // No object reads or writes this key, so it can reach the new file only by being copied from
    // the loaded one.
    game.Start(Save().With("LATECOMER", 5));
    SaveProgress(2);

    EXPECT_EQ(game.NewestSave()["LATECOMER"], 5);
}

} // namespace

} // namespace underbunk
