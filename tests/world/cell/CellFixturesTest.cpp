/*
 * Tries out the things in the player's cell: bed, carpet, toilet, floor tiles, door, item table,
 * mirror and letter. Most tests start from a prepared save, send the player to a fixture with an
 * action, and check the outcome in the scene and in the managers. Others measure the room itself,
 * by looking, casting rays or comparing distances, to make sure that things can be reached and do
 * not overlap. A restart within a test shows that a result was saved, and waits are needed where
 * something falls, swings or slides.
 */
#include "core/localization/LocalizationSystem.h"
#include "core/ports/IScreens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/terrain/Terrain.h"
#include "player/body/PlayerObject.h"
#include "player/digging/DigHandler.h"
#include "player/energy/EnergyHandler.h"
#include "player/food/FoodHandler.h"
#include "player/interaction/InteractionHandler.h"
#include "support/InterfaceFaults.h"
#include "support/PrisonTest.h"
#include "support/driver/Wayfinding.h"
#include "world/cell/CarpetObject.h"
#include "world/cell/ItemTableObject.h"
#include "world/cell/LetterObject.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/environment/EntitiesManager.h"
#include "world/floor/CellTile.h"
#include "world/ports/Screens.h"

namespace underbunk {
namespace {

class CellFixtures : public PrisonTest {
protected:
    static CarpetObject& Carpet() { return *Prison().GetPlayerCellCarpet(); }
};

TEST_F(CellFixtures, ANightsSleepBringsTheMorning) {
    // The save begins with the doors open and the letter read, so that the closed doors and the
    // new letter in the morning are changes made by the night.
    game.Start(ShortlyBefore(23, 0).With("CELL_DOORS_STATE", 1).With("WAS_LETTER_READED", 1));
    EnergyHandler& energy = *Player().GetEnergyHandler();
    energy.ForceEnergy(1);
    ASSERT_FALSE(AreLampsOn());

    player.Use("Bed", Action::Sleep);
    game.RunUntil([] { return !IsNight(); }, 3s);
    game.RunUntilLoaded();

    EXPECT_EQ(GameTimeManager::Instance()->CurrentDayNumber(), 1U);
    // Sleep adds 35 percent of the base energy to what was left, here 1, and does not fill the bar
    // or replace the remainder.
    EXPECT_FLOAT_EQ(energy.CurrentEnergyValue(), 1 + 0.35f * energy.GetBaseEnergyValue(false));
    EXPECT_LT(glm::distance(TestPlayer::Feet(), NodeAt("WakeUpSpot").Position()), 0.05f);
    EXPECT_TRUE(AreLampsOn());
    EXPECT_FALSE(AreDoorsOpen());
    EXPECT_GT(Prison().GetCurrentGuardTimeout(), 0);
    EXPECT_TRUE(Shows("CellFixtures/Letter"));
    EXPECT_TRUE(EntitiesManager::Instance()->GetFoodHandler()->AreFoodSpawnedOnThisPos(NodeAt("SoupSpot").Position()));

    // By day the bed must not skip time: three seconds later the day is still the same.
    player.Use("Bed", Action::Sleep);
    game.RunFor(3s);
    EXPECT_EQ(GameTimeManager::Instance()->CurrentDayNumber(), 1U);
}

TEST_F(CellFixtures, TheBedOffersToHideOrGiveBackTheTool) {
    game.Start(TidyCell());

    player.Use("Bed", Action::TakeTool);
    EXPECT_FALSE(Player().GetDigHandler()->IsToolHidden());
    player.Use("Bed", Action::HideTool);
    game.RunFor(0.3s);

    EXPECT_TRUE(Player().GetDigHandler()->IsToolHidden());
    EXPECT_FALSE(TestPlayer::IsOffered(Action::HideTool));
}

TEST_F(CellFixtures, TheCarpetCannotBeUnrolledOverThePlayerInTheHoleButOnceHeHasClimbedOut) {
    game.Start(TidyCell());
    player.Use("Carpet", Action::RollCarpet);
    ASSERT_TRUE(Carpet().IsOpened());
    // Breaks all the tiles, and the carving then removes the ground beneath them. Both are needed
    // for the player to sink in when he is placed there.
    for (const Ref<CellTile>& tile : Scenes::MainRoot().GetComponentsInChildren<CellTile>())
        tile->SetCellTilePunchesCount(3, true);
    Terrain::RequestCarve({.position = {0, -0.9f, 0}, .opacity = 100, .size = 0.9f});

    player.PlaceAt("CarpetSpot");
    game.RunFor(1s);
    // Makes sure he really is in the hole, as the refusal below would otherwise test nothing.
    ASSERT_LT(TestPlayer::Feet().y, -0.5f);
    player.Use("Carpet", Action::UnrollCarpet);
    EXPECT_TRUE(Carpet().IsOpened());
    EXPECT_EQ(TextOf("ToastText"), Localized("ui_cant_unroll_carpet_when_in_hole"));

    // The rope leaves him beside the hole, close enough to touch the roll.
    player.Climb();
    player.Use("Carpet", Action::UnrollCarpet);
    EXPECT_FALSE(Carpet().IsOpened());
    game.RunFor(0.5s);
    EXPECT_GT(TestPlayer::Feet().y, 0); // On the carpet, not caught under it.
}

TEST_F(CellFixtures, UpgradesChangeTheCarpetAndTheToilet) {
    game.Start(TidyCell());
    const auto cloth = [] { return NodeAt("CellFixtures/Cloth").GetComponent<MeshRenderer>()->Materials().front(); };
    const SharedMaterial threadbare = cloth();
    EXPECT_EQ(Carpet().GetInteractionActionTime(Action::RollCarpet), 2.5f);
    EXPECT_TRUE(Shows("Prison/Toilet0"));

    Upgrade(UpgradeType::CarpetUpgrade).ChangeUpgradeLevel(0, true);
    Upgrade(UpgradeType::ToiletUpgrade).ChangeUpgradeLevel(2, true);

    // The first carpet level must both look different and roll up faster. For the toilet, level 2
    // shows Toilet3, because Toilet0 is the one without any upgrade: 2 + 1 = 3.
    EXPECT_NE(cloth(), threadbare);
    EXPECT_LT(Carpet().GetInteractionActionTime(Action::RollCarpet), 2.5f);
    EXPECT_FALSE(Shows("Prison/Toilet0"));
    EXPECT_TRUE(Shows("Prison/Toilet3"));
}

TEST_F(CellFixtures, EveryTileIsInReachFromWhereHeWakesAndFromTheStool) {
    Save whole = TidyCell();
    // The save counts the tiles from 0 and the scene from 1, so the value for tile 0 belongs to
    // Tile1. With returns the changed save, which is why it is assigned back.
    for (int tile = 0; tile < 4; ++tile) whole = whole.With(fmt::format("TILE_DESTROY_VALUE_{}", tile), 0);
    game.Start(whole);
    Carpet().HandleCarpet(true);
    // The second place is beside the stool and not on its centre, 0.45 along x.
    for (const Vec3& place : {NodeAt("SpawnSpot").Position(), NodeAt("Stool").Position() + Vec3(0.45f, 0, 0)}) {
        player.PlaceAt(place);
        for (const char* tile : {"Tile1", "Tile2", "Tile3", "Tile4"}) {
            player.LookAt(NodeAt(tile).Position());
            game.RunFor(0.2s);
            EXPECT_EQ(Player().GetInteractionHandler()->CurrentInteractedObject(),
                      NodeAt(tile).GetComponent<IInteractable>())
                << tile << " from " << place.x << ", " << place.z;
        }
    }
}

TEST_F(CellFixtures, TheDoorCanBeRungAtWhereverHeLooksAtItAndTheGuardBehindItBeTalkedTo) {
    game.Start(TidyCell());
    Node& door = NodeAt("PlayerCellDoor");
    player.PlaceAt(NodeAt("SpawnSpot").Position());
    // Looked up anew at each call, since the target changes with the player's view.
    const auto target = [&] { return Player().GetInteractionHandler()->CurrentInteractedObject(); };
    // Across the leaf, and at the bell over the lock.
    for (const Vec2& across : {Vec2(-0.5f, 1.1f), Vec2(0, 1.1f), Vec2(0.5f, 1.1f), Vec2(0.47f, 1.5f)}) {
        player.LookAt({across.x, across.y, door.Position().z});
        game.RunFor(0.2s);
        EXPECT_EQ(target(), door.GetComponent<IInteractable>()) << across.x << ", " << across.y;
    }

    // The door is tested before the guard comes. Once he stands behind it, looks that cross the
    // same door must find him instead.
    RingForGuard();
    Node& guard = NodeAt("Guard");
    // From two metres into the cell, the look at his hands crosses the door below its crossbar; from the
    // side of the cell with the toilet, the look at his chest crosses the bell.
    const Vec3 before = Horizontal(guard.Position()) + Axis::Forward * 2.0f;
    for (const auto& [place, height] :
         {std::pair{before, 0.6f}, std::pair{Vec3(0.7f, 0, -1.5f), 1.1f}, std::pair{Vec3(1.5f, 0, -2.0f), 1.1f},
          std::pair{Vec3(-1.5f, 0, -1.5f), 1.1f}}) {
        player.PlaceAt(place);
        player.LookAt(guard.Position() + Axis::Up * height);
        game.RunFor(0.2s);
        EXPECT_EQ(target(), guard.GetComponent<IInteractable>()) << place.x << ", " << place.z;
    }
}

TEST_F(CellFixtures, HisOpenDoorwayIsInSightFromTheCanteenAndFromBothNeighbours) {
    game.Start(TidyCell());
    Prison().GetPlayerCellDoors()->HandleDoorsState(true);
    game.RunFor(2s);
    const Vec3 doorway{0, 0.8f, -2.85f}; // At the height of the leaf's solid lower half.
    for (const Vec3& from : {Vec3(6.5f, 0.8f, -4.8f), Vec3(3.35f, 0.8f, -3.6f), Vec3(-3.35f, 0.8f, -3.6f)}) {
        // The ray's direction is divided by its length to give a unit vector, and the same length
        // limits the ray, so nothing beyond the doorway can count as being in the way.
        const float distance = glm::distance(from, doorway);
        const auto hit = Physics::Raycast({from, (doorway - from) / distance}, distance, Wayfinding::WhatStopsHim());
        // The hit is read in the message only when the check fails, and then there is one; with a
        // clear view it is empty and is not touched.
        EXPECT_FALSE(hit) << "from x " << from.x << ", " << hit->collider->GetNode().Name() << " is in the way";
    }
}

TEST_F(CellFixtures, TwoPutsInOneFrameLayOutTwoDifferentFindsAndKeepThem) {
    game.Start(TidyCell().With("GUARD_TIMEOUT", 100));
    for (const int ore : {WorthTwoAndAHalf, WorthTen}) Inventory().TryAddOreToInventory(ore);

    // No frame runs between the puts, so the second must not pick the find already laid out by the
    // first. The third meets empty pockets and must change nothing.
    for (int put = 0; put < 3; ++put) Prison().GetItemTableObject()->TryPutItemOnTable();
    game.Restart();

    EXPECT_THAT(Inventory().ItemsInInventory(), testing::IsEmpty());
    // 2.5 + 10 = 12.5, of which the whole 12 counts as the price.
    EXPECT_EQ(Prison().GetItemTableObject()->GetTableItemsPrice(), 12);
    EXPECT_EQ(NodeAt("CellFixtures/ItemSpot0").ChildCount(), 1);
    EXPECT_EQ(NodeAt("CellFixtures/ItemSpot1").ChildCount(), 1);
}

TEST_F(CellFixtures, TwelveFindsLieEachOnASpotOfItsOwnAndAPocketfulApartSoThatNoneSinksIntoAnother) {
    game.Start(WithTable(std::vector<int>(12, WorthTen)));
    game.RunFor(1s);
    for (int spot = 0; spot < 12; ++spot) {
        EXPECT_EQ(NodeAt(fmt::format("CellFixtures/ItemSpot{}", spot)).ChildCount(), 1) << spot;
    }

    constexpr float LargestFind = 0.34f; // The bone, end to end, at the size that finds are shown.
    // The number of slots is read from the game still running, before the new start replaces it.
    game.Start(WithTable(std::vector<int>(static_cast<std::size_t>(Inventory().GetInventoryMaxSlots()), WorthTen)));
    std::vector<Vec3> taken;
    for (int spot = 0; spot < 12; ++spot) {
        const Node& place = NodeAt(fmt::format("CellFixtures/ItemSpot{}", spot));
        if (place.ChildCount() > 0) taken.push_back(place.Position());
    }
    for (std::size_t one = 0; one < taken.size(); ++one) {
        // Starts behind the first find, so each pair is measured once; five finds would give ten
        // pairs.
        for (std::size_t other = one + 1; other < taken.size(); ++other)
            EXPECT_GT(glm::distance(taken[one], taken[other]), LargestFind) << one << " and " << other;
    }
}

TEST_F(CellFixtures, TheTableSkipsASavedFindThatNoLongerExists) {
    game.Start(WithTable({1234, WorthTen}));

    // The unknown 1234 adds nothing to the price and is reported once, while the find after it in
    // the save is still laid out.
    EXPECT_EQ(Prison().GetItemTableObject()->GetTableItemsPrice(), 10);
    EXPECT_EQ(log.TakeErrors("1234"), 1);
}

TEST_F(CellFixtures, TheMirrorShowsTheStatistics) {
    game.Start(TidyCell());

    player.Use("Mirror", Action::Use);

    EXPECT_TRUE(game.Happens([] { return GameDriver::CanTouch("CloseButton"); }, 1s));
}

TEST_F(CellFixtures, ALetterIsReadOnce) {
    game.Start(TidyCell());

    player.Use("Letter", Action::Read);
    // The letter must stay away after the restart too, so having read it has to be part of the
    // save.
    game.Restart();

    EXPECT_FALSE(Shows("CellFixtures/Letter"));
}

TEST_F(CellFixtures, TheLastLetterCanStillBeReadAfterMidnight) {
    constexpr int LastDay = 12;
    // Begins just before two minutes past midnight, and the day number then moves on to 13 while
    // the letter of day 12 is still lying there. The text must belong to the letter and not to the
    // new day.
    game.Start(ShortlyBefore(24, 2).With("Current_Day_Number", LastDay));
    game.RunUntil([] { return GameTimeManager::Instance()->CurrentDayNumber() > LastDay; }, 5s);

    player.Use("Letter", Action::Read);

    EXPECT_EQ(TextOf("LetterText"), Localized(fmt::format("ui_letter_{}", LastDay)));
}

TEST_F(CellFixtures, EveryLetterThatComesFitsItsSheetInEveryLanguage) {
    game.Start(TidyCell());
    const Ref<LocalizationSystem> localization = LocalizationSystem::Instance();
    int day = 0;
    // Runs until a morning brings no letter, so the test needs no fixed number of letters and
    // takes in new ones by itself.
    for (; Shows("CellFixtures/Letter"); ++day) {
        const std::string key = fmt::format("ui_letter_{}", day);
        for (const SystemLanguage language : localization->AvaliableLanguages()) {
            localization->InitializeLocalization(language);
            // A key without a text comes back unchanged, so a difference proves that this language
            // has the letter.
            ASSERT_NE(Localized(key), key);
            FindScreen<ILetterScreen>()->EnableLetter(Localized(key));
            game.RunFor(0.5s);
            EXPECT_THAT(InterfaceFaults(), testing::IsEmpty()) << key << " in " << EnumName(language);
        }
        // The day has to change first, since the letter decides by it whether to show itself.
        GameTimeManager::Instance()->HandleNextDay(true);
        Prison().GetPlayerCellLetter()->CheckIfLetterShouldBeVisible();
    }
    // Guards against a loop that ends too soon: had no letter shown on the first day, nothing
    // would have been measured and the test would still pass.
    EXPECT_GE(day, 11);
}

} // namespace
} // namespace underbunk
