/*
 * Plays the digging loop through a simulated player and checks what remains: energy, pile level,
 * carved terrain, toasts and the state after a restart. A test begins with Start and a save, or
 * with StartDigging, which breaks the tiles at once and hands over a tool. Chambers and shafts are
 * then carved directly into the terrain, so that a case need not dig its way there. Carves are
 * queued, so game time has to run between asking for one and relying on it. Strokes tie the checks
 * together, since each one made with energy left costs energy and raises the pile until its limit.
 */
#include "player/dirt/PlayerHands.h"
#include "player/dirt/ToiletObject.h"
#include "player/tunnel/TunnelTest.h"
#include "ui/InfoPopupScreenUI.h"

namespace underbunk {
namespace {

class DiggingLoop : public TunnelTest {
protected:
    // Half a second passes before each blow, the first included, so three blows take at least 1.5
    // s of game time.
    void Punch(const std::string& tile, int times) {
        for (int blow = 0; blow < times; ++blow) {
            game.RunFor(0.5s);
            player.Use(tile, Destroy);
        }
    }

    void CarryOneHandful() {
        player.Use("DirtPile", Take);
        player.Use("Toilet0", Flush);
        game.RunFor(1.1s);
    }

    // How many uses a clog takes is left open; the loop goes by the toilet's own state and does
    // nothing when it is already clear.
    void ClearClog() {
        while (Toilet().IsClogged()) player.Use("Toilet0", Unclog);
    }

    static ToiletObject& Toilet() { return *Prison().GetCurrentToilet(); }
    // Asks the hiding place itself for a tool among its children, so a tool in the player's hands
    // does not count.
    static bool IsToolUnderBed() { return Scenes::Find("HiddenTool")->GetComponentInChildren<ShovelTool>().Get(); }

    // Gives four numbers for each ore, its id and then x, y and z in whole centimetres, so that
    // two moments can be compared with one equality. An ore of id 0 at (0.5, -1.25, 2) becomes 0,
    // 50, -125, 200. The fraction is cut off rather than rounded, and the order of the ores counts
    // too.
    static std::vector<int> OresAndPlaces() {
        std::vector<int> centimetres;
        for (const Ref<OreEntity>& ore : Ores().SpawnedOres()) {
            const glm::ivec3 place = ore->GetNode().Position() * 100.0f;
            centimetres.insert(centimetres.end(), {ore->GetId(), place.x, place.y, place.z});
        }
        return centimetres;
    }
};

// Plays the chain in one go, since each stage needs what the one before left behind: the tiles
// need the stool, the shaft needs the spoon, the pile needs the shaft. The restart at the end then
// has something of each kind to restore.
TEST_F(DiggingLoop, FromTheStoolToAFlushedPileAndAllOfItOutlastsARestart) {
    // The energy of 6 is just enough for the six strokes below, four down and two sideways, so
    // that the popup about it comes after the last one.
    Start(QuietPrison().With("ENERGY_VALUE", 6.0f).With("ENERGY_DRINKS_COUNT", 1));
    HoldTutorialAt(TutorialStep::TakeStool);
    player.Use("Carpet", RollCarpet);
    player.Use("Stool", Take);
    // A tile breaks at the third blow, hence 12 blows for the four.
    for (const char* tile : {"Tile1", "Tile2", "Tile3", "Tile4"}) Punch(tile, 3);
    EXPECT_THAT(Ores().SpawnedOres(), testing::Not(testing::IsEmpty()));

    HoldTutorialAt(TutorialStep::TakeSpoon);
    player.Use("Spoon", Take);
    game.RunFor(0.6s);
    // Taking the spoon has to end the stool mode by itself; nothing here puts the stool back.
    EXPECT_FALSE(Player().IsStoolModeActive());
    EXPECT_EQ(All<ShovelTool>().size(), 1);

    HoldTutorialAt(TutorialStep::Escape);
    player.WalkTo(Vec3(0, -0.5f, 0));
    for (int stroke = 0; stroke < 4; ++stroke) DigDown();
    game.RunFor(0.5s);
    // Kept because he climbs out next; it is the way back down and, after the restart, the place
    // where the shaft is looked for.
    const Vec3 bottom = TestPlayer::Feet();
    EXPECT_LT(bottom.y, -1.8f);
    EXPECT_THAT(Inventory().ItemsInInventory(), testing::Not(testing::IsEmpty()));

    player.Climb();
    EXPECT_NEAR(TestPlayer::Feet().y, 0, 0.05f);
    CarryOneHandful();
    // Four strokes raised the pile to 4 and one handful takes 2 away.
    EXPECT_EQ(Pile().CurrentDirtMoundLevel(), 2);
    // The clog is forced, because an ordinary flush may or may not bring one.
    Toilet().HandleClog();
    player.Use("DirtPile", Take);
    EXPECT_TRUE(ToastSays("ui_unclog_toilet_first"));
    ClearClog();

    player.WalkTo(bottom);
    // With the toilet clogged he took nothing, so these two strokes raise the pile from 2 to the 4
    // expected after the restart.
    for (const float side : {-1.0f, 1.0f}) DigTowards(bottom + Vec3(side, 1, 0));
    game.RunFor(0.5s);
    // The popup is closed before the drink, whose button lies on the screen behind it.
    Click("OutOfEnergyPopup/CloseButton");
    Click("EnergyDrinkButton");
    const float energy = Energy().CurrentEnergyValue();
    EXPECT_GT(energy, 0);

    // Noted last before the restart, after the sideways strokes, which may have turned up more
    // finds.
    const std::vector<int> ores = OresAndPlaces();
    game.Restart();
    // A point 0.2 m above the old bottom is open only if the carved terrain itself was restored.
    EXPECT_FALSE(IsDirtAt(bottom + Axis::Up * 0.2f));
    EXPECT_EQ(OresAndPlaces(), ores);
    EXPECT_EQ(Pile().CurrentDirtMoundLevel(), 4);
    EXPECT_EQ(Energy().CurrentEnergyValue(), energy);
    EXPECT_THAT(All<CellTile>(), testing::IsEmpty());
    EXPECT_EQ(All<ShovelTool>().size(), 1);
}

TEST_F(DiggingLoop, TilesYieldOnlyToTheStoolKeepTheirCracksAndAreMendedByAReset) {
    // Two blows are already in the save, so a single one with the stool makes the third and breaks
    // the tile.
    Start(QuietPrison().With("TILE_DESTROY_VALUE_0", 2));
    player.Use("Carpet", RollCarpet);
    // The reference is taken while the tile is whole and kept through its breaking, so that the
    // same tile can be asked again after the reset.
    const Ref<CellTile> tile = TestPlayer::FindObject("Tile1").GetComponent<CellTile>();
    Punch("Tile1", 1);
    EXPECT_TRUE(ToastSays("ui_you_need_stool_to_break_tile"));
    player.Use("Stool", Take);
    // He still holds a tool here, and outside the tutorial step held below the stool is refused
    // for that reason.
    EXPECT_TRUE(ToastSays("ui_put_aside_tool_first"));

    HoldTutorialAt(TutorialStep::TakeStool);
    player.Use("Stool", Take);
    Punch("Tile1", 1);
    EXPECT_TRUE(tile->IsDestroyed());

    Prison().ResetPrison(true); // While the fragments are still in the air.
    // Long enough for whatever the breaking had started to run out, which must not switch the
    // mended tile off again.
    game.RunFor(3s);
    EXPECT_TRUE(tile->IsActiveAndEnabled() && tile->CanBeInteracted());
    EXPECT_EQ(tile->GetCellTimePunchesCount(), 0);
}

// Finger and key are held at once for 100 frames. A stroke costs 1 energy, so a loss of exactly 3
// means three swings: holding the button neither digs each frame nor stops after the first.
TEST_F(DiggingLoop, AHeldButtonDigsOnceASwingWhileHeWalks) {
    StartDigging();
    PlaceInChamber({-2.5f, -3, -2.5f}, 1); // Well under the collar below the slab, which would hold his head.
    const float energy = Energy().CurrentEnergyValue();
    game.FingerDown(1, Driver::PointOn("DigButton"));
    game.KeyDown("w");
    for (int frame = 0; frame < 100; ++frame) {
        game.RunFrames(1);
        Ores().ClearAllOres(); // A find before the crosshair would stop him.
    }
    EXPECT_EQ(Energy().CurrentEnergyValue(), energy - 3);
}

TEST_F(DiggingLoop, HeWhoWalksOverTheShaftHeDugFromItsRimSlipsInInsteadOfStridingAcross) {
    StartDigging();
    // He stands 0.9 m from the middle of the hole and looks along z towards it, so that W carries
    // him across the shaft.
    const Vec3 rim{0, 0, -0.9f};
    player.PlaceAt(rim);
    player.LookAt({0, -0.5f, 0});
    player.Dig();
    // The walks differ in length so that he lets go at different points over the shaft, short of
    // its middle as well as beyond it. Each starts at z = -1, and all four use the one stroke dug
    // above.
    for (const float seconds : {0.3f, 0.6f, 0.9f, 1.3f}) {
        player.PlaceAt(rim - Vec3(0, 0, 0.1f));
        game.RunFor(0.5s);
        game.KeyDown("w");
        game.RunFor(Driver::Duration(seconds));
        game.KeyUp("w");
        // Time to fall after the key is released, before his feet are measured.
        game.RunFor(1s);
        EXPECT_LT(TestPlayer::Feet().y, -0.5f) << "after walking for " << seconds << " s";
    }
}

TEST_F(DiggingLoop, HeWhoDigsAheadFromTheBottomOfTheShaftWalksIntoHisTunnel) {
    StartDigging(1);
    // Bites of radius 0.8 with centres 0.7 m apart overlap into one shaft, whose lowest point is
    // 1.9 + 0.8 = 2.7 m down, just under where he is placed.
    for (const float depth : {0.5f, 1.2f, 1.9f})
        Terrain::RequestCarve({.position = {0, -depth, 0}, .opacity = FullForce, .size = 0.8f});
    // The turn of 90 degrees faces him along x, the direction in which the tunnel is dug and
    // measured.
    player.PlaceAt({0, -2.6f, 0}, 90);
    game.RunFor(1s);
    // Each stroke at the earth a stride ahead, a little below the eyes, and then a second's walk on.
    for (int stroke = 0; stroke < 6 && TestPlayer::Feet().x < 2; ++stroke) {
        player.LookAt(Player().GetCameraTransform().Position() + Vec3(1, -0.4f, 0));
        game.RunFor(0.2s);
        // Ends the digging without failing here; the distance checked after the loop decides
        // whether he got far enough.
        if (!Player().GetDigHandler()->CanDig()) break;
        player.Dig();
        game.KeyDown("w");
        game.RunFor(1s);
        game.KeyUp("w");
        // Energy, pockets and pile are set back after each stroke, so that none of their limits
        // can end the tunnel and the walking alone is tested.
        Energy().ForceEnergy(Energy().GetBaseEnergyValue(false));
        Inventory().ClearInventory();
        Pile().UpdateDirtMoundLevel(0);
    }
    EXPECT_GT(TestPlayer::Feet().x, 1.5f);
}

// Two bodies start in solid dirt at nearly the same depth. The one under the hole has a way up and
// has to take it; the one beside it must stop with its eyes below the slab.
TEST_F(DiggingLoop, ABodyLeftInTheDirtRisesOutOfItButNeverThroughTheFloor) {
    StartDigging();
    player.PlaceAt({0, -1.6f, 0});
    game.RunFor(3s);
    EXPECT_GT(TestPlayer::Feet().y, -0.4f) << "under the hole, up through the dirt";

    player.PlaceAt({2, -1.55f, 1.5f});
    game.RunFor(3s);
    EXPECT_LT(Player().GetCameraTransform().Position().y, -0.125f) << "his eyes under the floor's slab";
}

TEST_F(DiggingLoop, HeWhoClimbsAShaftDugBesideTheHoleIsLedIntoTheHoleByTheCollarUnderTheSlab) {
    // Bites are wider than the hole, so a shaft drifts under the slab; its middle, where he stands, with it.
    for (const Vec2& beside : {Vec2(1.3f, 0), Vec2(0, -1.5f), Vec2(1.1f, 1.1f)}) {
        StartDigging();
        for (float depth = 0.4f; depth < 4; depth += 0.6f) {
            // The shaft leans outwards at first and then runs straight down. With a final offset
            // of 1.3 m, the bite at 0.4 m depth has a share of 0.25 and lies 0.325 m out, the one
            // at 1 m depth lies about 0.81 m out, and from 1.6 m on the full 1.3 m is used.
            const float drift = std::min(depth / 1.6f, 1.0f);
            Terrain::RequestCarve(
                {.position = {beside.x * drift, -depth, beside.y * drift}, .opacity = FullForce, .size = 1.0f});
        }
        player.PlaceAt({beside.x, -4.2f, beside.y});
        game.RunFor(1s);
        game.Hold("RopeButton", 4s);
        EXPECT_GT(TestPlayer::Feet().y, -0.1f) << "from below (" << beside.x << ", " << beside.y << ")";
    }
}

TEST_F(DiggingLoop, TheCollarReachesTheWallsSoThatAShaftDugFarFromTheHoleLeadsHomeAlongAnOpenWay) {
    // On the rope no walk moves him, and under a flat underside he would hang where he rose.
    for (const Vec2& far : {Vec2(3.3f, 0), Vec2(0, -3.3f), Vec2(2.5f, 2.5f)}) {
        // Starts anew for each direction, so that no case profits from the way carved for another.
        StartDigging();
        for (float depth = 0.4f; depth < 4; depth += 0.6f)
            Terrain::RequestCarve({.position = {far.x, -depth, far.y}, .opacity = FullForce, .size = 1.0f});
        // Carves the way home from the middle of the hole outwards. The share scales x and z but
        // not the depth, so for 3.3 m each step moves 0.165 m, far less than the radius of 1.4 m,
        // and the bites join without a gap.
        for (float share = 0; share < 1; share += 0.05f) {
            for (const float depth : {0.8f, 1.6f}) {
                Terrain::RequestCarve({.position = Vec3(far.x, -depth, far.y) * Vec3(share, 1, share),
                                       .opacity = FullForce,
                                       .size = 1.4f});
            }
            game.RunFrames(1); // The queue of carves is short.
        }
        player.PlaceAt({far.x, -4.2f, far.y});
        game.RunFor(1s);
        // Much longer than for a shaft beside the hole, as he also has to slide several metres
        // sideways under the slab.
        game.Hold("RopeButton", 14s);
        EXPECT_GT(TestPlayer::Feet().y, -0.1f) << "from below (" << far.x << ", " << far.y << ")";
    }
}

TEST_F(DiggingLoop, HeldOnTheRopeByEarthOverheadHeIsToldToStepUnderTheShaftButNotWhileHeRises) {
    StartDigging();
    // An open shaft right under the hole, down to 2.6 + 0.8 = 3.4 m, gives the case in which
    // nothing is in the way and the toast must stay away.
    for (const float depth : {0.5f, 1.2f, 1.9f, 2.6f})
        Terrain::RequestCarve({.position = {0, -depth, 0}, .opacity = FullForce, .size = 0.8f});
    player.PlaceAt({0, -3, 0});
    game.Hold("RopeButton", 2s);
    EXPECT_GT(TestPlayer::Feet().y, -0.1f);
    EXPECT_FALSE(ToastSays("ui_rope_blocked"));

    // A closed chamber: its top lies 2.6 m above his feet and nothing connects it with the hole,
    // so the rope can take him no further than its ceiling.
    PlaceInChamber({4, -5, 0});
    game.Hold("RopeButton", 0.5s);
    EXPECT_FALSE(ToastSays("ui_rope_blocked")) << "not at the first touch of the earth";
    game.Hold("RopeButton", 2s);
    EXPECT_LT(TestPlayer::Feet().y, -3.5f);
    EXPECT_TRUE(ToastSays("ui_rope_blocked"));
}

TEST_F(DiggingLoop, HeldOnTheRopeUnderAWholeTileHeIsToldOfTheFloorNotOfEarth) {
    StartDigging();
    // StartDigging has broken the tiles, so the search is made with the flag set, and RefreshTile
    // then makes the one it finds whole again.
    const Ref<CellTile> whole = Scenes::MainRoot().GetComponentsInChildren<CellTile>(true).front();
    whole->RefreshTile();
    const Vec3 under = Horizontal(whole->GetNode().Position());
    for (const float depth : {0.6f, 1.4f, 2.2f}) {
        // The shaft stands exactly under that tile and reaches the floor, so what stops him is the
        // tile and not dirt, and the toast must name the floor.
        Terrain::RequestCarve({.position = under + Axis::Down * depth, .opacity = FullForce, .size = 0.8f});
    }
    game.RunFrames(2);
    player.PlaceAt(under + Axis::Down * 2.6f);
    game.RunFor(1s);

    game.Hold("RopeButton", 2s);

    EXPECT_LT(TestPlayer::Feet().y, -0.5f);
    EXPECT_TRUE(ToastSays("ui_rope_blocked_floor"));
}

TEST_F(DiggingLoop, HeWhoWalksAgainstTheEarthBelowIsToldHowToGetFreeButNotInHisCellNorWhileHeWalks) {
    StartDigging();
    // The half turn sets him against the door, where he pushes for longer than the chamber below
    // needs to bring the toast.
    player.PlaceAt({0.3f, 0, -2}, 180);
    game.KeyDown("w");
    game.RunFor(3s);
    game.KeyUp("w");
    EXPECT_FALSE(ToastSays("ui_walk_blocked")) << "against the door of his cell";

    PlaceInChamber({4, -5, 0});
    game.RunFor(0.5s);
    // The key stays down through both checks: the first half second is spent crossing the chamber,
    // the next two seconds pushing at its wall.
    game.KeyDown("w");
    game.RunFor(0.5s);
    EXPECT_FALSE(ToastSays("ui_walk_blocked")) << "while he crosses the chamber";
    game.RunFor(2s);
    EXPECT_TRUE(ToastSays("ui_walk_blocked"));
    game.KeyUp("w");
}

TEST_F(DiggingLoop, HeIsToldWhenTheGroundIsTooHardForHisToolButNotAboveIt) {
    StartDigging();
    PlaceInChamber({0, -2.4f, 0}, 0.9f);
    // Aims 1.3 m above his feet, at a depth of about 1.1 m, where the spoon still digs properly.
    DigTowards(TestPlayer::Feet() + Vec3(0, 1.3f, 0.9f));
    EXPECT_FALSE(ToastSays("ui_ground_too_hard"));
    // Noted before the stroke, because he may sink into what he digs.
    const Vec3 floor = TestPlayer::Feet() + Vec3(0, 0, 0.05f);
    DigDown();
    EXPECT_TRUE(ToastSays("ui_ground_too_hard")) << "the spoon scratches below 2 m";
    EXPECT_FALSE(IsDirtAt(floor + Axis::Down * 0.02f));
    // The scratch is shallow: the dirt is gone 2 cm below the old floor but still there at 20 cm.
    // Both checks are needed to tell it from no stroke and from a full one.
    EXPECT_TRUE(IsDirtAt(floor + Axis::Down * 0.2f));
}

TEST_F(DiggingLoop, WhereTheButtonOnlyFadesHeIsToldWhyButNotAtTheEarthWithinReach) {
    StartDigging();
    // Returns the key of the toast that the held button brought up, or an empty string if neither
    // of the two shows, so that each case below is one comparison.
    const auto toldOnHoldingDig = [&](Vec3 from, Vec3 at) {
        player.PlaceAt(from);
        game.RunFor(3.5s); // The toast of the case before has gone.
        player.LookAt(at);
        game.Hold("DigButton", 0.5s);
        for (const char* told : {"ui_foundations", "ui_dig_out_of_reach"})
            if (ToastSays(told)) return std::string(told);
        return std::string();
    };
    const Vec3 small{3, -3, 0}, large{-2.5f, -7, -2.5f};
    PlaceInChamber(small);
    PlaceInChamber(large, 2);
    game.RunFor(0.5s);

    EXPECT_EQ(toldOnHoldingDig(small, {3, -3.2f, 1.6f}), "") << "earth within reach";
    EXPECT_EQ(toldOnHoldingDig(small, {5, -1.8f, 0}), "ui_foundations");
    // He stands on one side of the wide chamber and aims at the other, 1.2 + 1.95 = 3.15 m away
    // along x, which is beyond his reach.
    EXPECT_EQ(toldOnHoldingDig(large + Vec3(-1.2f, 0.5f, 0), large + Vec3(1.95f, 2, 0)), "ui_dig_out_of_reach");
}

TEST_F(DiggingLoop, WithoutEnergyHeIsToldSoAndTheDirtStays) {
    StartDigging(0, QuietPrison().With("ENERGY_VALUE", 0.5f));
    PlaceInChamber({0, -2, 0}, 1);
    DigDown();
    // A stroke is allowed with any energy above zero and costs the full 1, so 0.5 becomes -0.5.
    // The value is not cut off at zero, and the next stroke is refused.
    EXPECT_EQ(Energy().CurrentEnergyValue(), -0.5f);

    game.RunFor(0.5s);
    Click("OutOfEnergyPopup/CloseButton");
    player.LookAt({1, -1, 0});
    game.Hold("DigButton", 0.1s);
    EXPECT_TRUE(ToastSays("ui_cant_dig_no_energy"));
    // The pile still counts the first stroke alone, which shows that the refused one moved no
    // dirt.
    EXPECT_EQ(Pile().CurrentDirtMoundLevel(), 1);
}

TEST_F(DiggingLoop, CaughtWithDirtInHisHandsHeLosesPileAndAToolLevelButCanDigAgain) {
    StartDigging(2);
    Pile().UpdateDirtMoundLevel(5);
    player.PlaceAt({1.2f, 0, 0.3f});
    player.Use("DirtPile", Take);
    GetCaught();
    EXPECT_EQ(Pile().CurrentDirtMoundLevel(), 0);
    EXPECT_FALSE(Player().GetPlayerHands()->AreHandsShown());
    EXPECT_EQ(Upgrade(UpgradeType::ToolUpgrade).UpgradeLevel(), 1);
    EXPECT_TRUE(IsToolUnderBed());

    player.Use("Bed", TakeTool);
    // Being caught has filled the tunnel in, so there has to be a new chamber before he can dig
    // below.
    PlaceInChamber({0, -2, 0}, 1);
    DigDown();
    EXPECT_EQ(Pile().CurrentDirtMoundLevel(), 1);
}

TEST_F(DiggingLoop, AToolUnderTheBedDigsNothingAndIsStillThereAfterARestart) {
    StartDigging(1);
    player.Use("Bed", HideTool);
    // Looks at the open dirt in the hole, so that the missing tool is what forbids digging.
    player.LookAt({0, -0.125f, 0});
    EXPECT_FALSE(Digging().CanDig());

    game.Restart();
    EXPECT_TRUE(IsToolUnderBed());
    EXPECT_EQ(All<ShovelTool>().size(), 1);
}

TEST_F(DiggingLoop, ThePileStopsAtTheToolsLimitAndItsRemovalCostsByItsSize) {
    StartDigging(BestTool, QuietPrison().With("PLAYER_DATA", Json{{"PlayerPremiumCurrency", 12}}));
    const int limit = Pile().GetDirtMoundMaxLevelPosition();
    Pile().UpdateDirtMoundLevel(limit);
    // The stroke falls on a full pile, which must stay at its limit instead of growing past it.
    DigTowards({0, -0.125f, -0.3f});
    EXPECT_EQ(Pile().CurrentDirtMoundLevel(), limit);

    player.PlaceAt({1.2f, 0, 0.3f});
    player.Use("DirtPile", RemoveAll_10);
    EXPECT_EQ(Pile().CurrentDirtMoundLevel(), 0);
    // The full pile cost 10 of the 12. The pile of 9 below is offered for 5, which the remaining 2
    // cannot pay.
    EXPECT_EQ(Cash(), 2);

    Pile().UpdateDirtMoundLevel(9);
    game.RunFor(0.2s);
    player.Use("DirtPile", RemoveAll_5);
    EXPECT_TRUE(ToastSays("ui_insufficient_funds"));

    Upgrade(UpgradeType::ToiletUpgrade).ChangeUpgradeLevel(0, true);
    player.Use("DirtPile", Take);
    // Counting down from 9 also proves that the refused payment removed nothing.
    EXPECT_EQ(Pile().CurrentDirtMoundLevel(), 9 - UpgradeValue(UpgradeType::ToiletUpgrade));
}

TEST_F(DiggingLoop, ThePileWarnsEachTimeItRisesFromNothing) {
    StartDigging();
    PlaceInChamber({0, -1, 0});
    DigDown();
    EXPECT_TRUE(ToastSays("ui_too_big_dirt_pile_warning"));

    // ToastSays compares whatever text stands there, so the first warning has to be replaced
    // before its absence can mean anything.
    Scenes::FindComponent<InfoPopupScreenUI>()->ShowInfoPopup("", 2);
    DigDown();
    EXPECT_FALSE(ToastSays("ui_too_big_dirt_pile_warning"));

    // The stroke before raised the pile from 1 to 2 without a warning; from zero the next one has
    // to bring it again.
    Pile().UpdateDirtMoundLevel(0);
    DigDown();
    EXPECT_TRUE(ToastSays("ui_too_big_dirt_pile_warning"));
}

TEST_F(DiggingLoop, ThePilesMarkShowsAcrossTheCellButGivesWayToOneWhoTakesFromIt) {
    Start(QuietPrison().With("DIRT_MOUND_LEVEL", 4));
    const auto isMarkShown = [] {
        const auto meshes = NodeAt("ExclamationMark").GetComponentsInChildren<MeshRenderer>();
        // all_of is true for an empty list, so a mark without meshes has to be ruled out first.
        return !meshes.empty() &&
               std::ranges::all_of(meshes, [](const Ref<MeshRenderer>& mesh) { return mesh->IsActiveAndEnabled(); });
    };
    game.RunFrames(2);
    EXPECT_TRUE(isMarkShown());
    player.Use("DirtPile", Take);
    game.RunFrames(2);
    // The mark must be hidden because he stands there, so the test stops if the pile is gone
    // altogether.
    ASSERT_GT(Pile().CurrentDirtMoundLevel(), 0);
    EXPECT_FALSE(isMarkShown()) << "it would fill the view of one who looks down at the pile";
}

TEST_F(DiggingLoop, TheToiletClogsNowAndThenButNeverEarlyInTheTutorial) {
    StartDigging();
    const auto clogsIn40Flushes = [] {
        // One flush need not clog, so forty are made, straight on the toilet and without any dirt
        // carried.
        for (int flush = 0; flush < 40; ++flush) Toilet().Interact(Flush);
        return Toilet().IsClogged();
    };
    // This step comes first because a clog would last into the second count and make it true for
    // nothing.
    HoldTutorialAt(TutorialStep::CoverHole);
    EXPECT_FALSE(clogsIn40Flushes());
    HoldTutorialAt(TutorialStep::RingForGuard);
    EXPECT_TRUE(clogsIn40Flushes());
}

} // namespace
} // namespace underbunk
