/*
 * Checks that saves made with a ThreadWorker keep the frame thread free, land in order, and on
 * failure leave the previous save in place. The disk sleeps in every rename and notes whether the
 * frame thread did the renaming. The fixture hands disk and worker to the game before Start; the
 * tests then change the sold count, save, and read the newest save back.
 */
#include "platform/desktop/ThreadWorker.h"

#include "core/saves/GameSerializationSystem.h"
#include "engine/io/Files.h"
#include "platform/desktop/Process.h"
#include "platform/posix/PosixFileSystem.h"
#include "player/PlayerManager.h"
#include "support/GameTest.h"

#include <atomic>
#include <thread>

namespace underbunk {
namespace {

/// Makes whoever renames a file wait, and fails on request.
struct SluggishDisk final : PosixFileSystem {
    void Move(const std::string& from, const std::string& to) override {
        // The disk is built on the thread that runs the frames, so equal ids mean that a rename
        // held up a frame.
        if (std::this_thread::get_id() == frameThread) hasHeldUpAFrame = true;
        std::this_thread::sleep_for(50ms);
        if (isFull) throw FileError("The disk is full");
        PosixFileSystem::Move(from, to);
    }

    const std::thread::id frameThread = std::this_thread::get_id();
    // Atomic because the worker and the test thread both touch it.
    std::atomic<bool> hasHeldUpAFrame = false;
    std::atomic<bool> isFull = false;
};

class SavingBehindTheFrames : public GameTest {
protected:
    SavingBehindTheFrames() {
        game.options.contentFolder = Process::ShippedContentFolder();
        game.options.disk = disk;
        game.options.worker = std::make_shared<ThreadWorker>();
        game.Start(Save::AfterTutorial());
        // Plover writes its small store in the frame, so that a failure reaches its caller; saves do not.
        disk->hasHeldUpAFrame = false;
    }

    void SaveWithItemsSold(int count) {
        // The call adds to the count, so only the difference is passed: from 3 to 4 it is 1.
        PlayerManager::Instance()->UpdateSoldObjectsCount(count - PlayerManager::Instance()->GetItemsSoldCount());
        SaveGame();
        game.RunFrames(1);
    }

    const std::shared_ptr<SluggishDisk> disk = std::make_shared<SluggishDisk>();
};

TEST_F(SavingBehindTheFrames, KeepsItsOrderAndIsDoneWhenFocusHasBeenLost) {
    for (int count = 1; count <= 5; ++count) SaveWithItemsSold(count);
    // No SaveGame follows this sixth sale, so the 6 can reach the disk only through the loss of
    // focus.
    PlayerManager::Instance()->UpdateSoldObjectsCount(1);

    game.SetFocus(false);

    EXPECT_EQ(game.NewestSave()["PLAYER_DATA"]["ItemsSoldCount"], 6);
    EXPECT_FALSE(disk->hasHeldUpAFrame);
}

TEST_F(SavingBehindTheFrames, ReportsAFailureAndLeavesTheLastSave) {
    SaveWithItemsSold(1);
    // The first save must be finished before the disk fills up, or its own rename would fail too.
    game.SetFocus(false);
    disk->isFull = true;
    const int successes = log.Count("SAVED ON SLOT");
    ASSERT_GT(successes, 0);

    SaveWithItemsSold(2);
    Files::FinishReplacing();

    EXPECT_EQ(log.TakeErrors("The disk is full"), 1);
    EXPECT_EQ(log.Count("SAVED ON SLOT"), successes);
    EXPECT_EQ(game.NewestSave()["PLAYER_DATA"]["ItemsSoldCount"], 1);
}

} // namespace
} // namespace underbunk
