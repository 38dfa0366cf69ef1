/*
 * Checks that a disk failing partway through a store costs at most the value being stored, and no
 * earlier one. Each test gives FailEveryStep a step count, a way to store a growing number and a
 * way to read it back. That helper stores one value on a working disk, stores the next on a
 * failing one, kills the game, and compares what a new start loads.
 */
#include "core/ports/Tutorial.h"
#include "core/saves/GameSerializationSystem.h"
#include "engine/io/Preferences.h"
#include "engine/terrain/Terrain.h"
#include "safety/support/WatchedDisk.h"
#include "support/FrameworkTest.h"
#include "world/tutorial/TutorialManager.h"

namespace underbunk {
namespace {

using Outcome = WatchedDisk::Outcome;

/// Progress is a number that only grows. Each test says how it is stored and read back.
class FailingDisk : public FrameworkTest {
protected:
    FailingDisk() {
        // The wrapper was built around the previous disk when the members were initialised, and it
        // must be in place before the game starts.
        game.options.disk = _disk;
        _disk->Remove(game.options.contentFolder + "/scenes/TerrainScene.json"); // Uncovers the real terrain.
    }

    /// Fails each step of storing in turn, in both ways, and then kills the game.
    void FailEveryStep(int stepCount, const std::function<void(int)>& store, const std::function<int()>& load) {
        game.Start();
        int progress = 0;
        for (const Outcome outcome : {Outcome::Refused, Outcome::CutShort}) {
            for (int step = 0; step < stepCount; ++step) {
                SCOPED_TRACE(fmt::format("step {} {}", step, EnumName(outcome)));
                store(++progress);
                // Runs while the disk still works, so what it writes is not counted among the
                // steps.
                beforeFailing();
                FailFrom(step, outcome);
                store(++progress);
                game.Kill();
                // Cleared only after the kill, so the dying game cannot repair its files, and
                // before the restart, which needs a working disk.
                _disk->watcher = {};
                // Without an error the chosen step was not reached, so a step count that is too
                // high fails here.
                EXPECT_GT(log.TakeErrors(WatchedDisk::Failure), 0);

                game.Start();
                // If 1 was stored well and 2 met the failure, both 1 and 2 are acceptable, but 0
                // would be a lost save.
                EXPECT_THAT(load(), testing::AnyOf(progress - 1, progress));
            }
        }
        beforeFailing();
        // Now the failure waits just past the last counted step. A store that still logs an error
        // has more steps than the test claims.
        FailFrom(stepCount, Outcome::Refused);
        store(++progress);
        _disk->watcher = {};
        EXPECT_EQ(log.TakeErrors(WatchedDisk::Failure), 0) << "there are more steps than were tried";
        game.Start();
        EXPECT_EQ(load(), progress);
    }

    // Lays strokes out in rows of six, one unit apart: number 7 lands at x -1.5, y -2. They must
    // not overlap, because LastStroke recognises each by the open space at its place.
    static Vec3 PlaceOfStroke(int number) { return {number % 6 - 2.5f, -1 - number / 6, 0}; }

    void DigAndPersist(int number) {
        Terrain::RequestCarve({.position = PlaceOfStroke(number), .size = 0.3f}, Terrain::Persist);
        game.RunFrames(1);
    }

    /// The number of the last stroke. One that failed may be missing, but no other.
    static int LastStroke() {
        int last = 0;
        for (int number = 1; number < 60; ++number) {
            if (Terrain::SignedDistance(PlaceOfStroke(number)) <= 0) continue;
            // Odd strokes were stored on a working disk and even ones on a failing one. After 3,
            // stroke 4 may be missing and 5 come next, a gap of 2; after 4, stroke 5 must follow.
            EXPECT_LE(number - last, last % 2 == 1 ? 2 : 1) << "a stroke after " << last << " is lost";
            last = number;
        }
        return last;
    }

    std::function<void()> beforeFailing = [] {};

private:
    void FailFrom(int step, Outcome outcome) const {
        // The counter lives inside the mutable lambda. For step 1 the outcomes run Done, then the
        // chosen one, then Refused for whatever follows, as if the disk stayed broken.
        _disk->watcher = [=, next = 0](WatchedDisk::Step, const std::string&) mutable {
            const int current = next++;
            if (current == step) return outcome;
            return current < step ? Outcome::Done : Outcome::Refused;
        };
    }

    std::shared_ptr<WatchedDisk> _disk = std::make_shared<WatchedDisk>(game.options.disk);
};

TEST_F(FailingDisk, CostsNoEarlierSave) {
    const auto save = [&](int progress) {
        TutorialManager::Instance()->ChangeCurrentObjectiveId(progress);
        SaveGame();
        game.RunFrames(1);
    };
    FailEveryStep(6, save, Tutorial::CurrentIndex);
}

TEST_F(FailingDisk, CostsNoEarlierPreference) {
    FailEveryStep(
        5, [](int progress) { Preferences::SetInt("PROGRESS", progress); },
        [] { return Preferences::GetInt("PROGRESS"); });
}

TEST_F(FailingDisk, CostsNoEarlierStroke) {
    FailEveryStep(2, [&](int number) { DigAndPersist(number); }, LastStroke);
}

TEST_F(FailingDisk, CostsNoEarlierStrokeWhileTheJournalIsCompacted) {
    beforeFailing = [&] {
        TunnelStore filler;
        // Starting at 1 leaves the journal one note short of CarveLimit: a limit of 5 would get 4.
        for (int count = 1; count < TunnelStore::CarveLimit; ++count) filler.Note({});
        filler.Save(DirtField({}, 0));
        game.Start();
    };
    FailEveryStep(5, [&](int number) { DigAndPersist(number); }, LastStroke);
}

} // namespace
} // namespace underbunk
