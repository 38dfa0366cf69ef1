/*
 * Plays the same scripted morning with a given seed and compares hashes of the whole scene.
 * PlayAMorning starts a new game, digs, waits, and records a hash after each step. Equal seeds
 * must agree at every step, and different seeds must part by the end.
 */
#include "player/PlayerManager.h"
#include "support/GameTest.h"
#include "world/floor/CellTile.h"

#include <functional>

namespace underbunk {
namespace {

// Writes a node before its children, in their order, so a changed order shows as well. The format
// prints floats with enough digits to tell any two values apart, so even a tiny shift changes the
// hash.
void ListState(const Node& node, std::string& listing) {
    const Vec3 place = node.Position();
    const Quat turn = node.Rotation();
    listing += fmt::format("{} {} {} {} {} {} {} {} {}\n", node.Name(), node.IsActiveSelf(), place.x, place.y, place.z,
                           turn.x, turn.y, turn.z, turn.w);
    for (const Ref<Node>& child : node.Children()) ListState(*child, listing);
}

/// Of every node's name, activity and exact pose.
std::size_t StateHash() {
    std::string listing;
    for (const Ref<Node>& root : Scenes::Roots()) ListState(*root, listing);
    return std::hash<std::string>()(listing);
}

/// Digs a shaft and waits in it while the prison goes about its day. Gives the hash after each step.
std::vector<std::size_t> PlayAMorning(std::uint64_t seed) {
    // Declared before the game, so it is destroyed after it and outlasts the game that logs to its
    // sink.
    LogRecorder log;
    GameDriver game;
    TestPlayer player(game);
    game.options.log = log.Sink();
    game.options.seed = seed;
    game.Start(Save::AfterTutorial());
    Upgrade(UpgradeType::ToolUpgrade).ChangeUpgradeLevel(0, true);
    player.Use("Carpet", InteractionActionType::RollCarpet);
    for (const Ref<CellTile>& tile : Scenes::MainRoot().GetComponentsInChildren<CellTile>())
        tile->SetCellTilePunchesCount(3, true);
    player.WalkTo(Vec3(0, -0.5f, 0));

    // Four strokes and the long wait give five hashes. The first that differs tells at which step
    // two runs parted.
    std::vector<std::size_t> hashes;
    for (int stroke = 0; stroke < 4; ++stroke) {
        player.LookAt(TestPlayer::Feet() + Vec3(0, 0, 0.05f));
        game.RunFor(0.2s);
        // Not every stroke leaves something to take, so the press depends on the offer.
        if (TestPlayer::IsOffered(InteractionActionType::Take)) player.Press(InteractionActionType::Take);
        player.Dig();
        hashes.push_back(StateHash());
    }
    game.RunFor(30s);
    hashes.push_back(StateHash());
    return hashes;
}

TEST(Repeatability, TheSameSeedAndTouchesGiveTheSameGame) {
    const std::vector<std::size_t> first = PlayAMorning(7);
    const std::vector<std::size_t> other = PlayAMorning(8);

    // This run follows one with another seed, so state left behind in the process by an earlier
    // game would show too.
    EXPECT_EQ(PlayAMorning(7), first);
    // Only the last hashes must differ; the earlier ones may agree, as the seed need not show
    // while digging.
    EXPECT_NE(other.back(), first.back());
}

} // namespace
} // namespace underbunk
