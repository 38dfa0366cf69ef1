/*
 * Plays the game in rounds and checks that the heap in use levels off. Measure runs a round, reads
 * the allocator's count, and returns the readings. Each test then compares the last reading with
 * an earlier one, so that what is loaded in the first rounds is not taken for a leak. Resident
 * memory is only held under a fixed ceiling.
 */
#include "core/time/GameTimeManager.h"
#include "safety/support/Effort.h"
#include "safety/support/Monkey.h"
#include "safety/support/Require.h"
#include "safety/support/Stages.h"
#include "support/GameTest.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace underbunk {
namespace {

constexpr double BytesPerMegabyte = 1e6;
constexpr double MostResidentMegabytes = 100;

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // uordblks counts the bytes handed out by malloc, and hblkhd those in blocks mapped on their
    // own, so large buffers count too.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BytesPerMegabyte;
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / BytesPerMegabyte;
}

class Memory : public testing::Test {
protected:
    Memory() { game.options.log = errors.Sink(); } // A LogRecorder would grow.

    void SetUp() override {
        if (__has_feature(address_sanitizer)) GTEST_SKIP() << "The sanitizer has a heap of its own";
    }

    /// The heap in use after each round.
    std::vector<double> Measure(int roundCount, const std::function<void()>& playRound) const {
        std::vector<double> heap;
        for (int round = 1; round <= roundCount; ++round) {
            playRound();
            heap.push_back(HeapMegabytes());
            fmt::print("{}: heap {:.3f} MB, resident {:.1f} MB\n", round, heap.back(), ResidentMegabytes());
            EXPECT_LT(ResidentMegabytes(), MostResidentMegabytes);
        }
        errors.RequireNone();
        return heap;
    }

    // Declared before the game, so it is destroyed after it: the game logs into this sink.
    ErrorWatch errors;
    GameDriver game;
};

TEST_F(Memory, IsFlatFromDayToDay) {
    game.Start(Stages::MarketDay());
    Monkey monkey(game, 0);
    monkey.mayStartOver = false;

    // With the short form of 4 rounds, heap[4 / 2 - 1] is the second reading, and the fourth is
    // held against it. At least 2 rounds are needed.
    const std::vector<double> heap = Measure(Effort("UNDERBUNK_DAYS", 4), [&] {
        const DayType today = GameTimeManager::Instance()->CurrentDayType();
        while (GameTimeManager::Instance()->CurrentDayType() == today) monkey.PlayFor(20s);
    });

    // Models are loaded when first met, and a tunnel has more triangles than flat ground.
    EXPECT_LT(heap.back() - heap[heap.size() / 2 - 1], 2);
}

TEST_F(Memory, IsFlatFromNewGameToNewGame) {
    game.Start();

    const std::vector<double> heap = Measure(20, [&] {
        for (const char* button : {"SettingsButton", "NewGameButton", "StartOverButton"}) {
            game.RunFor(0.5s);
            game.Tap(button);
        }
        game.RunFor(0.5s);
        game.RunUntilLoaded();
    });

    // heap[4] is the fifth reading, so rounds 6 to 20 together may add less than 0.05 MB.
    EXPECT_LT(heap.back() - heap[4], 0.05);
}

} // namespace
} // namespace underbunk
