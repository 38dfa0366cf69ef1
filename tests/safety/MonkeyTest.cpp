/*
 * Lets a Monkey play at random from four stages of the game, for minutes that the environment can
 * set. One seed drives both the game and the monkey, and it is printed after the tally of deeds.
 */
#include "safety/support/Monkey.h"

#include "safety/support/Effort.h"
#include "safety/support/Stages.h"
#include "support/GameTest.h"

namespace underbunk {
namespace {

class MonkeyPlay : public GameTest {
protected:
    void PlayFrom(const Save& save) {
        // The flag --gtest_shuffle gives each of --gtest_repeat's rounds its own seed, and prints it.
        const int seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
        game.options.seed = static_cast<std::uint64_t>(seed);
        game.Start(save);

        Monkey monkey(game, game.options.seed);
        // EXPECT_NO_THROW records a failure without ending the function, so the deeds and the seed
        // are printed after a broken promise too.
        EXPECT_NO_THROW(monkey.PlayFor(std::chrono::minutes(Effort("UNDERBUNK_MONKEY_MINUTES", 2))));

        for (const auto& [deed, count] : monkey.Deeds()) fmt::print("{} x{}, ", deed, count);
        fmt::print("seed {}\n", seed);
    }
};

TEST_F(MonkeyPlay, FromTheVeryFirstStart) {
    game.ForgetConsent();
    PlayFrom(Save());
}

TEST_F(MonkeyPlay, FromTheFirstStrokes) { PlayFrom(Stages::FirstStrokes()); }

TEST_F(MonkeyPlay, FromALateGame) { PlayFrom(Stages::LateGame()); }

TEST_F(MonkeyPlay, OnMarketDay) { PlayFrom(Stages::MarketDay()); }

} // namespace
} // namespace underbunk
