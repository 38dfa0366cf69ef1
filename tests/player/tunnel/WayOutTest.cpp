/*
 * Drives the running game through the last stretch of the way out: the guiding arrow, the coffin
 * and its key, the crust above the drain, the ladder, and the guard's look at the hole. The tests
 * begin by digging through the TunnelTest fixture, put the player at fixed coordinates, and check
 * what is offered, shown or kept. ReachCoffin has to come before UnearthAndBreakCoffin, which
 * turns the view and digs from wherever the player stands.
 */
#include "player/body/PathfindingArrowHandler.h"
#include "player/finds/CoffinObject.h"
#include "player/finds/KeyObject.h"
#include "player/tunnel/TunnelTest.h"
#include "world/guard/PolicemanNpc.h"

namespace underbunk {
namespace {

class WayOut : public TunnelTest {
protected:
    static Vec3 Grave() { return NodeAt("CoffinSpot").Position(); }

    /// Leaves the player beside the coffin, with only a corner of it in sight.
    void ReachCoffin() {
        StartDigging(BestTool);
        PlaceInChamber(Grave() + Vec3(-1.2f, -0.3f, 0.2f), 1.1f);
    }

    void UnearthAndBreakCoffin() {
        for (int stroke = 0; stroke < 12 && !TestPlayer::IsOffered(Dismantle); ++stroke) {
            // Cleared before the stroke, so that finds from earlier strokes don't pile up in the
            // inventory.
            Inventory().ClearInventory();
            // The aim sweeps along the lid: strokes 0, 1 and 2 look at z offsets of -0.1, 0.2 and
            // 0.5 from the grave, and stroke 3 starts over.
            player.LookAt(Grave() + Vec3(0, 0.6f, 0.2f + 0.3f * static_cast<float>(stroke % 3 - 1)));
            game.RunFor(0.2s);
            if (TestPlayer::IsOffered(Take)) player.Press(Take);
            if (Digging().CanDig()) player.Dig();
            // The loop's condition asks next whether Dismantle is offered, so the view has to
            // return from the earth to the coffin.
            player.AimAt("Coffin");
        }
        player.Press(Dismantle);
    }
};

TEST_F(WayOut, TheArrowIsSeenWholeWithEarthCloseAhead) {
    StartDigging();
    for (float x = 0; x < 1.2f; x += 0.3f) {
        // At steps of 0.3, carves of size 0.8 overlap and join into one passage along x, whose end
        // wall the second measurement needs.
        Terrain::RequestCarve({.position = {x, -2.1f, 0}, .opacity = FullForce, .size = 0.8f});
    }
    game.RunFor(0.5s);
    Player().GetNode().GetComponent<PathfindingArrowHandler>()->EnablePathfindingArrow({-10, -3, 0});
    // Counts the yellow pixels in the middle third of the columns and the second half of the rows.
    // Position and view differ between calls in x alone, so the counts can be compared.
    const auto arrowPixels = [this](float x) {
        player.PlaceAt({x, -2.9f, 0});
        game.RunFor(0.5s);
        player.LookAt(TestPlayer::Feet() + Vec3(1, 2, 0));
        game.RunFor(1s);
        const Bitmap frame = game.DrawFrame();
        int yellow = 0;
        for (int row = frame.height / 2; row < frame.height; ++row) {
            for (int column = frame.width / 3; column < frame.width * 2 / 3; ++column) {
                const auto [red, green, blue, alpha] = frame.PixelAt(column, row);
                yellow += red > 200 && green > 150 && blue < 100 ? 1 : 0;
            }
        }
        return yellow;
    };

    const int inTheOpen = arrowPixels(0.2f);
    // A floor for the reference count; with a handful of stray pixels the comparison below would
    // prove little.
    EXPECT_GT(inTheOpen, 1000);
    EXPECT_GT(arrowPixels(1.1f), inTheOpen * 9 / 10) << "its tail in the wall of the tunnel's end";
}

TEST_F(WayOut, TheCoffinOpensOnceItsLidIsFreeAndItsKeyIsKeptForGood) {
    ReachCoffin();
    player.Use("Coffin", Examine);
    EXPECT_TRUE(ToastSays("ui_i_have_to_unearth_lid_first"));
    EXPECT_FALSE(TestPlayer::IsOffered(Dismantle));

    UnearthAndBreakCoffin();
    game.RunFor(3s);
    EXPECT_EQ(NodeAt("Remains").GetComponentsInChildren<Collider>().size(), 1);
    EXPECT_FALSE(TestPlayer::IsOffered(Dismantle)) << "its collider is off";

    player.Use("WarehouseKey", Grab);
    game.Restart();
    EXPECT_TRUE(Manager().HasKey(KeyType::WarehouseKey));
    EXPECT_THAT(All<CoffinObject>(), testing::IsEmpty());
}

TEST_F(WayOut, TheKeyStaysInTheGraveWhenTheTerrainIsResetUnderIt) {
    // The reset comes once right after the coffin is broken, and once three seconds later.
    for (const auto wait : {0s, 3s}) {
        ReachCoffin();
        All<CoffinObject>().at(0)->Interact(Dismantle);
        game.RunFor(wait);
        EnvironmentManager::Instance()->GetWorldEnvironment()->FillInHole();
        GetCaught();

        EXPECT_LT(glm::distance(All<KeyObject>().at(0)->GetNode().Position(), Grave()), 1.5f);
        // The hole has been filled in, so a new chamber just below the grave gives him room to
        // reach the key.
        PlaceInChamber(Grave() - Axis::Up, 1.6f);
        player.Use("WarehouseKey", Grab);
        game.Leave();
    }
}

TEST_F(WayOut, ThroughTheCrustIntoTheDrainAndUpTheLadderOnceWhileTheGameRuns) {
    StartDigging(BestTool);
    PlaceInChamber({0, -10.2f, 0});
    // Four strokes at most, and none once his feet are below -11, when he is through the crust.
    for (int stroke = 0; stroke < 4 && TestPlayer::Feet().y > -11; ++stroke) {
        DigDown();
        game.RunFor(1s);
    }
    ASSERT_NEAR(TestPlayer::Feet().y, -13.5f, 0.1f);

    player.PlaceAt({0, -13.5f, 10.5f});
    player.Use("Ladder", Use);
    game.RunUntil([] { return Driver::CanTouch("EndingScreen/ContinueButton"); }, 10s);
    game.RunFor(2s);
    Click("EndingScreen/ContinueButton");
    game.RunFor(4s);

    player.PlaceAt({0, -13.5f, 10.5f});
    player.AimAt("Ladder");
    EXPECT_FALSE(player.IsOffered(Use));
}

TEST_F(WayOut, TheGuardOverlooksTheHoleOnlyWhileThePlayerIsInTheDrain) {
    StartDigging();
    Digging().HandleToolHide(true);
    player.PlaceAt({0, -13.5f, 0});
    Prison().UpdateGuardTimeout(0);
    game.RunUntil([] { return Prison().GetPolicemanNpc()->CurrentPolicemanState() == PolicemanState::Standing; }, 20s);
    const auto isBusted = [] { return Scenes::FindComponent<GuardInspection>()->HasBustedPlayer(); };
    EXPECT_FALSE(game.Happens(isBusted, 2s));

    // The same visit goes on; moving him from the drain up into the tunnel is what changes the
    // outcome.
    PlaceInChamber({0, -5, 0});
    EXPECT_TRUE(game.Happens(isBusted, 2s));
}

} // namespace
} // namespace underbunk
