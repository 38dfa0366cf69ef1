/*
 * Checks where finds appear, how they are taken and that they never trap the player. Finds come
 * from three sources: a save made by WithOres, a direct call of TrySpawnOre, or a stroke of the
 * tool. Several tests first fill the pockets with stones until the inventory refuses one, because
 * a find that cannot be taken has to be treated differently from one that can. Spawned finds are
 * given a few frames before they are examined.
 */
#include "core/records/ResourcesSystem.h"
#include "engine/render/MeshRenderer.h"
#include "player/finds/CoffinObject.h"
#include "player/finds/KeyObject.h"
#include "player/ores/CoinObject.h"
#include "player/tunnel/TunnelTest.h"

#include <set>

namespace underbunk {
namespace {

class Finds : public TunnelTest {
protected:
    static constexpr int Stone = 0;
    static constexpr int Coin = 10;

    // The ids are passed on unchecked, which lets a test save a kind that does not exist.
    static Save WithOres(const std::vector<std::pair<int, Vec3>>& ores) {
        std::vector<OreSerializationData> saved;
        for (const auto& [id, place] : ores) saved.push_back({id, SerializableVector3(place), {}});
        return QuietPrison().With("Spawned_Ores_Datas", saved);
    }
};

TEST_F(Finds, EveryKindTurnsUpButNoneAboveItsDepthAndCoinsAboutOneTimeInEight) {
    Start(QuietPrison());
    constexpr int DrawsAtEachDepth = 150;
    const std::array heights{-1.5f, -4.0f, -7.0f, -10.0f};
    std::set<int> kinds;
    int coins = 0;
    for (const float height : heights) {
        // The spawner draws the kind, so there are 4 x 150 = 600 draws. One in eight would be 75
        // coins, and the tolerance of 25 is about three standard deviations, so chance alone
        // seldom fails the test.
        for (int draw = 0; draw < DrawsAtEachDepth; ++draw) Ores().TrySpawnOre(nullptr, {0, height, 0}, false);
        game.RunFrames(2);
        ASSERT_EQ(Ores().SpawnedOres().size(), DrawsAtEachDepth);
        for (const Ref<OreEntity>& ore : Ores().SpawnedOres()) {
            // Heights are negative below the floor, so a kind is allowed where the height lies
            // under its limit.
            EXPECT_LT(height, ore->GetOreData()->GetOreMinYToSpawn());
            kinds.insert(ore->GetId());
            coins += ore.As<CoinObject>() ? 1 : 0;
        }
        // Each depth has to start from nothing, or the count of 150 would not hold.
        Ores().ClearAllOres();
    }
    EXPECT_EQ(kinds.size(), Resources().GetItemDatas().size());
    EXPECT_NEAR(coins, DrawsAtEachDepth * static_cast<double>(heights.size()) / 8, 25);
}

TEST_F(Finds, NoneIsPlacedByAnotherInTheFoundationsOrInTheCrust) {
    Start(WithOres({{Stone, {0, -3, 0}}}));
    EXPECT_TRUE(Ores().CheckIfCanSpawnOreInThisPos({0, -5, 0}));
    // The first place is 0.5 m from the saved stone, against 2 m for the one allowed above; the
    // second is far out to the side and the third far down.
    for (const Vec3& taken : {Vec3(0, -3.5f, 0), Vec3(3.95f, -5, 0), Vec3(0, -10.6f, 0)}) {
        EXPECT_FALSE(Ores().CheckIfCanSpawnOreInThisPos(taken)) << taken.x << ", " << taken.y;
    }
}

TEST_F(Finds, WhateverTheToolAFindSticksInTheWallWhereItCanBeTaken) {
    StartDigging();
    for (const int tool : {0, 2, BestTool}) {
        Upgrade(UpgradeType::ToolUpgrade).ChangeUpgradeLevel(tool, true);
        // The chamber moves with the tool, to z = -2.5, -0.5 and 2.5, so that each one meets earth
        // of its own.
        PlaceInChamber({0, -2.4f, static_cast<float>(tool) - 2.5f}, 1.1f);
        player.LookAt(TestPlayer::Feet() + Vec3(3, 1.6f, 0));
        player.Dig();
        ASSERT_EQ(Ores().SpawnedOres().size(), 1) << tool;
        // A signed distance near zero puts the find at the surface of the wall, neither buried nor
        // floating in the chamber.
        EXPECT_NEAR(Terrain::SignedDistance(Ores().SpawnedOres().front()->GetNode().Position()), 0, 0.1f) << tool;
        player.Press(Take);
        EXPECT_THAT(Ores().SpawnedOres(), testing::IsEmpty());
    }
}

TEST_F(Finds, ACoinPaysEvenWithFullPocketsWhileAnOreStaysAndStopsNobody) {
    Start(WithOres({{Coin, Ahead}, {Stone, {0.3f, 1, -1}}}));
    // Adds stones until one is refused, so the pockets are full whatever their size.
    while (Inventory().TryAddOreToInventory(Stone)) {
    }
    const float cash = Cash();
    player.Use("Coin", Take);
    EXPECT_GT(Cash(), cash);

    player.Use("Stone", Take);
    EXPECT_TRUE(ToastSays("ui_inventory_full"));
    EXPECT_EQ(Ores().SpawnedOres().size(), 1);
    player.PlaceAt({0.3f, 0, -1.7f});
    game.KeyDown("w");
    game.RunFor(1s);
    EXPECT_GT(TestPlayer::Feet().z, -0.5f);
    // The stone hangs on his way at a height of 1 m. An unchanged x shows that he passed through
    // it and was not pushed around it.
    EXPECT_NEAR(TestPlayer::Feet().x, 0.3f, 0.01f);
}

TEST_F(Finds, OneThatTheEyeOrTheBodyPassesThroughIsHiddenMeanwhileAndNotBefore) {
    Start(QuietPrison());
    const Vec3 eyes = Player().GetCameraTransform().Position();
    // One find lies at the eyes, one in the chest and one near the feet, all on the same vertical
    // line.
    for (const float below : {0.0f, 0.75f, 1.3f}) Ores().TrySpawnOre(nullptr, eyes + Vec3(0, -below, 0), false);
    game.RunFrames(2);
    ASSERT_EQ(Ores().SpawnedOres().size(), 3);
    const auto shown = [&] {
        std::vector<bool> each;
        for (const Ref<OreEntity>& ore : Ores().SpawnedOres()) {
            const auto meshes = ore->GetNode().GetComponentsInChildren<MeshRenderer>();
            each.push_back(
                std::ranges::all_of(meshes, [](const Ref<MeshRenderer>& mesh) { return mesh->IsEnabled(); }));
        }
        return each;
    };
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, true)) << "at the eye and in the chest, not at the feet";

    // A step of 0.6 m leaves all three behind, and those that were hidden must come back.
    player.PlaceAt(TestPlayer::Feet() + Vec3(0, 0, 0.6f));
    game.RunFrames(2);
    EXPECT_THAT(shown(), testing::Each(true));
}

TEST_F(Finds, OneHangingInTheShaftHoldsNobodyOnTheRope) {
    StartDigging();
    for (const float depth : {0.5f, 1.2f, 1.9f, 2.6f})
        Terrain::RequestCarve({.position = {0, -depth, 0}, .opacity = FullForce, .size = 0.8f});
    player.WalkTo({0, -3, 0});
    ASSERT_LT(TestPlayer::Feet().y, -3);
    // Both finds hang on the line he climbs, one in the shaft and one above the floor.
    for (const float height : {-1.2f, 0.4f}) Ores().TrySpawnOre(nullptr, {0, height, 0}, false);
    game.RunFrames(2);
    ASSERT_EQ(Ores().SpawnedOres().size(), 2);

    player.Climb();
    EXPECT_NEAR(TestPlayer::Feet().y, 0, 0.02);
}

TEST_F(Finds, WithFullPocketsHeDigsPastAFindThatHeCannotTake) {
    const Vec3 feet{0, -2.4f, 0};
    // This point lies about 0.9 m from the middle of a chamber of radius 1.1, so the find hangs in
    // the open just before the wall. The point behind it, about 1.17 m from the middle, is still
    // dirt.
    const Vec3 find = feet + Vec3(0.75f, 1.6f, 0);
    StartDigging(0, WithOres({{Stone, find}}));
    PlaceInChamber(feet, 1.1f);
    while (Inventory().TryAddOreToInventory(Stone)) {
    }
    player.LookAt(find);
    game.RunFor(0.2s);
    const Vec3 behind = TestPlayer::Feet() + Vec3(1.1f, 1.5f, 0);
    ASSERT_TRUE(IsDirtAt(behind));

    player.Press(Take);
    EXPECT_TRUE(ToastSays("ui_inventory_full"));
    player.Dig();
    player.Dig();

    EXPECT_FALSE(IsDirtAt(behind));
    EXPECT_EQ(Ores().SpawnedOres().front()->GetNode().Position(), find);
}

TEST_F(Finds, OneInFrontOfTheKeyComesFirstUnlessFullPocketsLeaveItOnlyInTheWay) {
    StartDigging(BestTool, WithOres({{Stone, {}}}));
    Scenes::FindComponent<CoffinObject>()->Interact(Dismantle);
    game.RunFor(3s);
    PlaceInChamber(NodeAt("CoffinSpot").Position() - Axis::Up, 1.6f);
    Node& key = Scenes::FindComponent<KeyObject>()->GetNode();
    // Aiming comes first, because the find is then placed along his line of sight.
    player.AimAt(key);
    const Node& eyes = Player().GetCameraTransform();
    const float toKey = glm::distance(eyes.Position(), key.Position());
    // At 60 percent of the way, for instance 1.2 m out when the key is 2 m off, the find covers
    // the key.
    Ores().SpawnedOres().front()->GetNode().SetPosition(eyes.Position() + eyes.Forward() * toKey * 0.6f);
    game.RunFor(0.2s);
    EXPECT_TRUE(TestPlayer::IsOffered(Take));

    while (Inventory().TryAddOreToInventory(Stone)) {
    }
    game.RunFor(0.2s);
    // The find is still in front, but with full pockets it must give way, so that the key behind
    // it is what he grabs.
    player.Press(Grab);
    EXPECT_TRUE(Manager().HasKey(KeyType::WarehouseKey));
}

TEST_F(Finds, ASavedOreOfAnUnknownKindIsSkippedAndTheRestOutlastACatch) {
    Start(WithOres({{Stone, {0, -2, 0}}, {99, {0, -3, 0}}, {Coin, {0, -4, 0}}}));
    EXPECT_EQ(log.TakeErrors("Item data with id 99"), 1);
    GetCaught();
    // Leaving comes before the look at the newest save, which must hold the stone and the coin but
    // not the unknown kind.
    game.Leave();
    EXPECT_EQ(game.NewestSave()["Spawned_Ores_Datas"].size(), 2);
}

} // namespace
} // namespace underbunk
