/*
 * Plays the tutorial's objectives in a running game and checks which step is current, what the
 * task text says, what is outlined and where the guide arrow points. Many tests load a save made
 * by At(), act through the simulated player, let game time pass and read the step back with
 * Step(). Some switch the manager off and choose the step by hand, so that moving the player about
 * tests the arrow alone. Begin() builds single objectives from JSON beside the list, and a test
 * then asks these directly whether they are done.
 */
#include "core/ports/Tutorial.h"
#include "engine/render/Outline.h"
#include "engine/terrain/Terrain.h"
#include "support/InterfaceFaults.h"
#include "support/Listener.h"
#include "support/PrisonTest.h"
#include "world/cell/ItemTableObject.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/floor/CellTile.h"
#include "world/inmates/SellableItemObject.h"
#include "world/tutorial/TutorialManager.h"

namespace underbunk {
namespace {

class Objectives : public PrisonTest {
protected:
    // The step's number goes into TUT_STATE, from which the game resumes; what else the save
    // holds, such as a tidy cell, decides whether that step is already done on loading.
    static Save At(TutorialStep step, const Save& save = {}) { return save.With("TUT_STATE", static_cast<int>(step)); }
    // The cast checks no range, so an index past the last step gives a value that names no step.
    static TutorialStep Step() { return static_cast<TutorialStep>(Tutorial::CurrentIndex()); }

    /// An objective of a kind that the scene's list does not use, started.
    BaseTutorialObjective& Begin(const std::string& kind, Json fields, const std::string& children = "[]") {
        // These two fields overwrite any that the caller passed under the same names, so a test
        // gives only the fields of its own kind.
        fields.update({{"objectiveId", 0}, {"objectiveDescriptionKey", "ui_ok"}});
        const Json node{{"name", kind}, {"components", {{kind, fields}}}, {"children", Json::parse(children)}};
        // The counter goes up before it is used: a first InteractObjective is written to
        // InteractObjective1.json, and a second in the same test gets a 2 and so its own fields.
        const std::string file = fmt::format("{}{}.json", kind, ++_begun); // A template is read once.
        game.WriteContent(file, node.dump());
        auto& objective = *Template(file).Instantiate(nullptr, Pose()).GetComponent<BaseTutorialObjective>();
        // The objective stands outside the manager's list, so it has to be started here by hand.
        objective.OnObjectiveStarted();
        return objective;
    }

    /// After the arrow has had time to turn.
    bool ArrowPointsAt(std::string_view place) {
        // Each call lets two seconds of the game pass, so whatever else is timed in the scene
        // moves on as well.
        game.RunFor(2s);
        const Node& arrow = *Player().GetNode().Find("Head/Eyes/GuideArrow");
        // Heights are dropped from both directions: from a tunnel the carpet far above counts by
        // its compass direction alone. The place must not lie straight above or below the arrow,
        // as a vector of no length cannot be normalized.
        const Vec3 way = glm::normalize(Horizontal(NodeAt(place).Position() - arrow.Position()));
        // A dot product of 0.95 allows about 18 degrees to either side. A hidden arrow gives
        // false, whichever way it is turned.
        return arrow.IsActiveSelf() && glm::dot(glm::normalize(Horizontal(arrow.Forward())), way) > 0.95f;
    }

private:
    // Number of the last template written by Begin(). Each test has a fixture of its own, so it
    // starts from 0 again.
    int _begun = 0;
};

TEST_F(Objectives, TheListMatchesTheGatesAndEveryTextFitsInEveryLanguage) {
    game.Start();
    TutorialManager& tutorial = *TutorialManager::Instance();
    tutorial.SetEnabled(false);
    for (int id = 0; id < EnumCount<TutorialStep>(); ++id) {
        tutorial.ChangeCurrentObjectiveId(id);
        const Ref<BaseTutorialObjective> objective = tutorial.GetCurrentObjective();
        EXPECT_EQ(objective->GetObjectiveId(), id);
        // Ties the order of the scene's list to the enum: the node at the index of Dig must be
        // named DigStep. A step added to one and not to the other shows up here.
        EXPECT_EQ(objective->GetNode().Name(), fmt::format("{}Step", EnumName(Step())));
        // The loop variable only counts; it is not passed on. The test relies on each
        // ChangeLanguage(true) moving on from the language before.
        for (int language = 0; language < 4; ++language) {
            LocalizationSystem::Instance()->ChangeLanguage(true);
            game.RunFor(0.2s);
            EXPECT_EQ(TextOf("TaskText"), objective->GetObjectiveDescription());
            EXPECT_THAT(InterfaceFaults(), testing::IsEmpty()) << TextOf("TaskText");
        }
    }
    EXPECT_EQ(log.Count("DOES NOT EXISTS"), 0);

    // Ids run from 0 to the count less one, so the count itself is the first id past the list and
    // means that the tutorial is over.
    tutorial.ChangeCurrentObjectiveId(EnumCount<TutorialStep>());
    game.RunFor(0.5s);
    EXPECT_TRUE(tutorial.IsTutorialFinished());
    EXPECT_FALSE(Shows("TaskPanel"));
}

TEST_F(Objectives, ADoneOneIsTickedForASecondAndTheHintsFollowTheFirstTwo) {
    game.Start();
    const std::string move = TextOf("TaskText");
    EXPECT_TRUE(Shows("MoveHint/Hint"));
    EXPECT_FALSE(Shows("LookHint/Hint"));

    player.WalkTo(TestPlayer::Feet() + Axis::Forward * 0.3f);
    // The finished task stays on show, struck through, although it is done. Only after the further
    // second below does the text change to the next one.
    EXPECT_EQ(TextOf("TaskText"), "<s>" + move + "</s>");
    EXPECT_TRUE(Shows("Task/Tick"));
    EXPECT_FALSE(Shows("MoveHint/Hint"));
    // The hints run ahead of the text: the look hint is up while the panel still shows the
    // struck-out walking task.
    EXPECT_TRUE(Shows("LookHint/Hint"));

    game.RunFor(1s);
    EXPECT_EQ(TextOf("TaskText"), Localized("objective_look"));
    EXPECT_FALSE(Shows("Task/Tick"));
    player.LookAt({});
    EXPECT_FALSE(Shows("LookHint/Hint"));
}

TEST_F(Objectives, ACountFollowsTheProgress) {
    game.Start(At(TutorialStep::CarryFinds, TidyCell()));
    // Subscribed after the start, so that updates sent while loading are not counted.
    const Listener<std::reference_wrapper<BaseTutorialObjective>> updates(
        TutorialManager::Instance()->GetCurrentObjective()->e_OnObjectiveUpdated);
    Inventory().TryAddOreToInventory(WorthTen);
    EXPECT_EQ(updates.heard.size(), 1) << "as the inventory tells of its change";
    // The event has been heard before any frame runs, but the text is read only after a frame in
    // which the panel can take up the new count.
    game.RunFrames(1);
    EXPECT_EQ(TextOf("TaskText"), Localized("objective_carry_finds") + " 1/3");
}

TEST_F(Objectives, WhatWasDoneEarlyOrBeforeARestartIsNotAskedForAgain) {
    struct Case {
        std::string_view name;
        Save save;
        TutorialStep next;
    };
    const Json trowel = Json::parse(R"({"PlayerUpgrades": [{"UpgradeType": 0, "UpgradeLevel": 1}]})");
    // Each save is put at a step that its other contents may already fulfil. The two SellFinds
    // cases differ only in the paper still owed: with 3 owed the sale counts as made, without it
    // the step must stay. So loading alone finishes nothing.
    const std::vector<Case> cases{
        {"the spoon is taken", At(TutorialStep::TakeSpoon, TidyCell()), TutorialStep::Dig},
        {"the last dirt was in his hands", At(TutorialStep::TakeDirt, TidyCell()), TutorialStep::RingForGuard},
        {"the deal was struck, the pack not taken",
         At(TutorialStep::SellFinds, TidyCell().With("TOILET_PAPER_OWED", 3)), TutorialStep::StepOutside},
        {"nothing was sold", At(TutorialStep::SellFinds, TidyCell()), TutorialStep::SellFinds},
        {"the trowel is bought", At(TutorialStep::BuyShovel, TidyCell().With("PLAYER_DATA", trowel)),
         TutorialStep::SellFiveFinds},
    };
    for (const Case& each : cases) {
        game.Start(each.save);
        game.RunFor(0.5s);
        EXPECT_EQ(Step(), each.next) << each.name;
        // Ends this game so that the next case starts from its own save and not from what this one
        // left.
        game.Kill();
    }
}

TEST_F(Objectives, TheCarpetMayBeRolledUpBeforeItsTurn) {
    game.Start(At(TutorialStep::GoToTable));
    player.Use("Carpet", Action::RollCarpet);
    // Reaching the table would bring RollUpCarpet next. With the carpet already rolled up that
    // step must be passed over, and TakeStool be current as soon as the walk ends.
    player.WalkTo({-1.1f, 0, -1.7f});
    EXPECT_EQ(Step(), TutorialStep::TakeStool);
}

TEST_F(Objectives, TheTableToWalkToIsTheOneThatShinesAndTakesTheFinds) {
    const Json pockets = Json::parse(R"({"ItemsInInventory": [{"ItemId": 0}]})");
    for (const TutorialStep step : {TutorialStep::GoToTable, TutorialStep::LayFindsOnTable}) {
        game.Start(At(step, TidyCell().With("PLAYER_INVENTORY", pockets)));
        const auto outlines = Prison().GetItemTableObject()->GetNode().GetComponents<Outline>();
        // ASSERT and not EXPECT, because front() on an empty list is undefined. Exactly one also
        // rules out a second outline laid over the first.
        ASSERT_EQ(outlines.size(), 1U) << EnumName(step);
        EXPECT_EQ(outlines.front()->GetColor(), Colors::Yellow);
        game.Kill();
    }

    game.Start(At(TutorialStep::GoToTable));
    const Vec3 atTheTrayByTheBars{1.4f, 0, -2.0f};
    const Vec3 aStrideShortOfTheTable{-0.4f, 0, -1.7f};
    // Neither place may finish the step. At z -1.7 the reach therefore ends between x -0.4,
    // refused here, and x -1.1, where the carpet test above gets its step done.
    for (const Vec3& place : {atTheTrayByTheBars, aStrideShortOfTheTable}) {
        player.WalkTo(place);
        game.RunFrames(2);
        EXPECT_EQ(Step(), TutorialStep::GoToTable) << place.x;
    }
    const Vec3 aHandFromItsCorner{-1.05f, 0, -2.55f};
    player.PlaceAt(aHandFromItsCorner);
    game.RunFor(0.5s);
    EXPECT_EQ(Step(), TutorialStep::RollUpCarpet);
}

TEST_F(Objectives, AGuardWhoComesUnrungCountsButAnAdvertsPaperIsNoSale) {
    game.Start(At(TutorialStep::RingForGuard, WithTable({WorthTen})));
    // Paper that comes in by another way than the guard; the step is checked below to show that
    // this gain was not taken for a sale.
    Manager().AddPlayerCurrency(PlayerCurrencyType::ToiletPaper, 5);
    RunUntilGuardIs(PolicemanState::Standing);
    player.Use("Guard", Action::SellItems);
    game.RunUntil([] { return !GuardSays().empty(); }, 5s);
    player.Use("Guard", Action::Agree);
    RunUntilPackIsHeldOut();
    // Nobody rang, yet the guard's coming has finished RingForGuard. Striking the deal is not
    // enough for SellFinds: it ends only when the pack is taken.
    EXPECT_EQ(Step(), TutorialStep::SellFinds);

    TakePack();
    game.RunFrames(1);
    EXPECT_EQ(Step(), TutorialStep::StepOutside);
}

TEST_F(Objectives, TheTrowelThatTheNeighbourHoldsOutIsWhatShinesForItsStep) {
    game.Start(At(TutorialStep::BuyShovel, TidyCell()));
    Prison().GetPlayerCellDoors()->HandleDoorsState(true);
    player.PlaceAt("GuardStandingSpot");
    auto& offer = *NodeAt("Cell1/Offer").GetComponent<SellableItemObject>();
    // The outline is looked for only once the offer can be used; the wait gives up after 10 s.
    game.RunUntil([&] { return offer.CanBeInteracted(); }, 10s);

    const auto outlines = offer.GetNode().GetComponents<Outline>();
    ASSERT_EQ(outlines.size(), 1U);
    EXPECT_EQ(outlines.front()->GetColor(), Colors::Yellow);
}

TEST_F(Objectives, TheArrowLeadsOutOfTheDoorwayNextDoorToTheTrowelThenHomeByTheDoorwayAndIsPutAwayAfter) {
    game.Start(At(TutorialStep::StepOutside, TidyCell()));
    TutorialManager& tutorial = *TutorialManager::Instance();
    // With the manager off the step changes only by the calls below, even when the player is put
    // where an objective would be fulfilled.
    tutorial.SetEnabled(false);
    player.PlaceAt({-2, 0, -2.3f});
    EXPECT_TRUE(ArrowPointsAt("GuardStandingSpot")) << "from the bars beside the doorway";

    tutorial.ChangeCurrentObjectiveId(static_cast<int>(TutorialStep::BuyShovel));
    EXPECT_TRUE(ArrowPointsAt("Cell1/Offer"));

    // The way home has two legs. From x 3.3 in the hall the arrow leads to the spot before the
    // doorway; from x 0.4, close to that spot, it leads on to the carpet. Further in, at z -2.6,
    // it must not turn back to the spot.
    player.PlaceAt({3.3f, 0, -3.7f});
    tutorial.ChangeCurrentObjectiveId(static_cast<int>(TutorialStep::ReturnToCell));
    EXPECT_TRUE(ArrowPointsAt("GuardStandingSpot")) << "along the hall, not into the bars beside the doorway";
    player.PlaceAt({0.4f, 0, -3.9f});
    EXPECT_TRUE(ArrowPointsAt("CellFixtures/Carpet")) << "in through the doorway";
    player.PlaceAt({0.2f, 0, -2.6f});
    EXPECT_TRUE(ArrowPointsAt("CellFixtures/Carpet")) << "and on, once past the spot before it";

    tutorial.ChangeCurrentObjectiveId(static_cast<int>(TutorialStep::HideShovel));
    EXPECT_FALSE(NodeAt("Player/Head/Eyes/GuideArrow").IsActiveSelf());
}

TEST_F(Objectives, WithTheKeyTheArrowLeadsUpTheShaftFromBelowThenOutOfTheDoorwayToTheWarehouse) {
    game.Start(At(TutorialStep::OpenWarehouse, TidyCell()));
    TutorialManager& tutorial = *TutorialManager::Instance();
    tutorial.SetEnabled(false);
    tutorial.ChangeCurrentObjectiveId(static_cast<int>(TutorialStep::OpenWarehouse));
    EXPECT_TRUE(ArrowPointsAt("GuardStandingSpot"));

    const Vec3 tunnel{-2.5f, -6, -2.5f};
    // The hole is made round the body, its middle 0.9 above where the feet are put. Carving is a
    // request, so frames run before the player is placed, or he might be put into solid earth.
    Terrain::RequestCarve({.position = tunnel + Axis::Up, .opacity = 100, .size = 1.1f});
    game.RunFrames(2);
    player.PlaceAt(tunnel + Axis::Up * 0.1f);
    EXPECT_TRUE(ArrowPointsAt("CellFixtures/Carpet")) << "through the earth, the door is no way to go";

    // The way out is led in the same manner: from inside the cell to the spot before the doorway,
    // and only from there to the warehouse door.
    player.PlaceAt("SpawnSpot");
    EXPECT_TRUE(ArrowPointsAt("GuardStandingSpot")) << "out of the doorway first";
    player.PlaceAt("GuardStandingSpot");
    EXPECT_TRUE(ArrowPointsAt("WarehouseDoor"));
}

TEST_F(Objectives, InAStepWithoutAPlaceEarthThatHoldsHisRopePointsHimUpTheShaftUntilHeIsOut) {
    game.Start(At(TutorialStep::DigDeep, TidyCell()));
    const Vec3 tunnel{-2.5f, -6, -2.5f};
    Terrain::RequestCarve({.position = tunnel + Axis::Up, .opacity = 100, .size = 1.1f});
    game.RunFrames(2);
    player.PlaceAt(tunnel + Axis::Up * 0.1f);
    game.RunFor(1s);
    EXPECT_FALSE(NodeAt("Player/Head/Eyes/GuideArrow").IsActiveSelf()) << "digging on, he is not sent anywhere";

    // Earth overhead stops the climb, and that is what calls up the arrow: a second in the same
    // tunnel without the rope has just left it hidden.
    game.Hold("RopeButton", 2s);
    EXPECT_TRUE(ArrowPointsAt("CellFixtures/Carpet")) << "and still after he lets go";

    // Right under the open shaft the arrow goes out, where it would swing about the place as he turns.
    Terrain::RequestCarve({.position = {0, -1, 0}, .opacity = 100, .size = 1.1f});
    Terrain::RequestCarve({.position = {0, -3, 0}, .opacity = 100, .size = 1.1f});
    game.RunFrames(2);
    player.PlaceAt({0.2f, -3.5f, 0.1f});
    game.RunFor(1s);
    EXPECT_FALSE(NodeAt("Player/Head/Eyes/GuideArrow").IsActiveSelf()) << "under the shaft";
    // The rope is not held again, so the one hold above must still count after the arrow's rest
    // under the shaft. Only being back in the cell ends it.
    player.PlaceAt(tunnel + Axis::Up * 0.1f);
    EXPECT_TRUE(ArrowPointsAt("CellFixtures/Carpet")) << "away from it";

    player.PlaceAt("SpawnSpot");
    game.RunFor(1s);
    EXPECT_FALSE(NodeAt("Player/Head/Eyes/GuideArrow").IsActiveSelf());
}

TEST_F(Objectives, ThroughOneBrokenTileTheWayUpIsThatTileNotTheMiddleOfTheHole) {
    // After a refusal a newcomer broke one tile of four, and hung under whole ones where the arrow had put itself away.
    game.Start(At(TutorialStep::DigDeep, TidyCell()));
    // Opens this one tile and leaves the others whole, so that there is a single way through the
    // floor.
    NodeAt("Tile1").GetComponent<CellTile>()->SetCellTilePunchesCount(3, true);
    const Vec3 open = Horizontal(NodeAt("Tile1").Position());
    const Vec3 beside = Horizontal(NodeAt("Tile2").Position()); // Whichever way to the hole's middle, not to the tile.
    // Digs a space below both tiles. The depths are 0.8 apart and the holes 1.4 in size, so they
    // run into one another.
    for (const float depth : {0.8f, 1.6f, 2.4f}) {
        for (const Vec3& at : {open, beside})
            Terrain::RequestCarve({.position = at + Axis::Down * depth, .opacity = 100, .size = 1.4f});
    }
    game.RunFrames(2);
    // Under the whole Tile2, so the rope pulls him against a closed floor while the way up is to
    // the side.
    player.PlaceAt(beside + Axis::Down * 2.6f);
    game.RunFor(1s);

    game.Hold("RopeButton", 2s);
    EXPECT_TRUE(ArrowPointsAt("Tile1"));
    player.PlaceAt(open + Axis::Down * 2.6f);
    game.RunFor(1s);
    EXPECT_FALSE(NodeAt("Player/Head/Eyes/GuideArrow").IsActiveSelf()) << "under the open tile";
}

TEST_F(Objectives, UnderAShaftThatMissesTheHolesMiddleTheArrowLeadsToWhereTheWayUpIsOpen) {
    // A shaft dug with the look leaves earth over the hole's middle, where the arrow went out over newcomers' heads.
    game.Start(At(TutorialStep::DigDeep, TidyCell()));
    player.Use("Carpet", Action::RollCarpet);
    // With every tile broken the floor bars nothing, and only the earth left below decides where
    // the way up is open.
    for (const Ref<CellTile>& tile : Prison().GetPlayerCellTiles()) tile->SetCellTilePunchesCount(3, true);
    const Vec3 shaft{0.4f, 0, 0};
    // Holes of size 0.45 every 0.3 overlap into one narrow shaft, 0.4 to the right of the hole's
    // middle. The wider hole dug next, at depth 4.2, gives room to stand at its foot on the other
    // side of the middle.
    for (float depth = 0.3f; depth < 4.5f; depth += 0.3f)
        Terrain::RequestCarve({.position = shaft + Axis::Down * depth, .opacity = 100, .size = 0.45f});
    Terrain::RequestCarve({.position = {-0.4f, -4.2f, 0}, .opacity = 100, .size = 0.9f});
    game.RunFrames(4);
    player.PlaceAt({-0.9f, -5, 0});
    game.RunFor(1s);
    game.Hold("RopeButton", 2s);
    // The rope must have failed to lift him. Had he come up, the checks below would say nothing
    // about a man held by earth.
    ASSERT_LT(TestPlayer::Feet().y, -4);

    player.PlaceAt({-0.35f, -5, 0});
    game.RunFor(2s);
    const Node& arrow = NodeAt("Player/Head/Eyes/GuideArrow");
    EXPECT_TRUE(arrow.IsActiveSelf()) << "under the hole's middle, with earth overhead";
    // No node marks the shaft, so ArrowPointsAt() cannot be used. He stands at x -0.35 and the
    // shaft is at x 0.4, so the way is to the right, give or take some 32 degrees.
    EXPECT_GT(glm::dot(glm::normalize(Horizontal(arrow.Forward())), Axis::Right), 0.85f) << "towards the shaft";

    player.PlaceAt(shaft + Axis::Down * 5.0f);
    game.RunFor(1s);
    EXPECT_FALSE(arrow.IsActiveSelf()) << "under the open shaft";
    // Climbs from y -5 to the floor, which proves that the place the arrow went out at really is
    // the way up.
    game.Hold("RopeButton", 8s);
    EXPECT_GT(TestPlayer::Feet().y, -0.5f);
}

TEST_F(Objectives, InAStepWithoutAPlaceTheArrowLeadsHimHomeWhileHisDoorStandsOpenForHimOutsideDinner) {
    // Out with the guard's 30 s running, newcomers could not tell their open door from the bars about it.
    game.Start(At(TutorialStep::BreakCoffin, TidyCell().With("CELL_DOORS_STATE", 1)));
    player.PlaceAt({3.3f, 0, -3.7f});
    EXPECT_TRUE(ArrowPointsAt("GuardStandingSpot")) << "along the hall, not into the bars beside the doorway";
    player.PlaceAt({0.4f, 0, -3.9f});
    EXPECT_TRUE(ArrowPointsAt("CellFixtures/Carpet")) << "in through the doorway";
    player.PlaceAt("SpawnSpot");
    game.RunFor(1s);
    EXPECT_FALSE(NodeAt("Player/Head/Eyes/GuideArrow").IsActiveSelf()) << "at home";

    // The same place in the hall at which the arrow showed above; only the time of day has
    // changed.
    Prison().StartDinnerTime();
    player.PlaceAt({3.3f, 0, -3.7f});
    game.RunFor(1s);
    EXPECT_FALSE(NodeAt("Player/Head/Eyes/GuideArrow").IsActiveSelf()) << "at dinner he is free to go where he likes";
    Prison().StartCellTime();
    // Cell time is back, so the shut door is now the one thing that keeps the arrow hidden.
    Prison().GetPlayerCellDoors()->HandleDoorsState(false);
    game.RunFor(1s);
    EXPECT_FALSE(NodeAt("Player/Head/Eyes/GuideArrow").IsActiveSelf()) << "a shut door is no way home";
}

TEST_F(Objectives, AnEventCountsOnlyWhenItIsTheRightOne) {
    game.Start(TidyCell());
    auto& purchase = Begin("BuyUpgradeObjective", {{"upgradeType", "SlotsUpgrade"}});
    auto& untargeted = Begin("InteractObjective", {{"targetInteractionAction", "RollCarpet"}});
    // The return type is spelled out because a lambda would otherwise return a copy of the
    // objective, and the test would watch the wrong one.
    const auto onCarpet = [&](std::string_view action) -> BaseTutorialObjective& {
        return Begin("InteractObjective", {{"targetInteractionAction", action}, {"targetObject", "Carpet"}});
    };
    auto& rolling = onCarpet("RollCarpet");
    auto& taking = onCarpet("Take");
    auto& homecoming = Begin("WaitForPlayerLeaveCellObjective", {{"isBackToCellVariation", true}});

    // Near misses first, with all five objectives listening: the wrong upgrade, the carpet rolled
    // for one that names no object and for one that waits for Take, and leaving the cell for one
    // that waits for the return.
    Upgrade(UpgradeType::EnergyUpgrade).ChangeUpgradeLevel(0, true);
    player.Use("Carpet", Action::RollCarpet);
    player.PlaceAt("GuardStandingSpot");
    game.RunFor(0.5s);
    EXPECT_TRUE(rolling.IsObjectiveDone());
    EXPECT_FALSE(purchase.IsObjectiveDone() || untargeted.IsObjectiveDone() || taking.IsObjectiveDone() ||
                 homecoming.IsObjectiveDone());

    Upgrade(UpgradeType::SlotsUpgrade).ChangeUpgradeLevel(0, true);
    player.PlaceAt("SpawnSpot");
    game.RunFor(0.5s);
    EXPECT_TRUE(purchase.IsObjectiveDone());
    EXPECT_TRUE(homecoming.IsObjectiveDone());
}

TEST_F(Objectives, TheListKindsWaitForEveryNode) {
    game.Start(TidyCell());
    // Both lists begin halfway: B is active from the start, and B is the one destroyed first. One
    // of two must not be enough, and the description has to say 1/2.
    const std::string pair = R"([{"name": "A", "active": false}, {"name": "B"}])";
    auto& active = Begin("WaitForObjectsAreActiveObjective", {{"objectsToBeActive", {"A", "B"}}}, pair);
    auto& gone = Begin("WaitForObjectsAreNullObjective", {{"objectsToBeNull", {"A", "B"}}}, pair);
    gone.GetNode().Find("B")->Destroy();
    game.RunFrames(1);
    EXPECT_FALSE(active.IsObjectiveDone() || gone.IsObjectiveDone());
    EXPECT_THAT(gone.GetObjectiveDescription(), testing::EndsWith(" 1/2"));

    active.GetNode().Find("A")->SetActive(true);
    gone.GetNode().Find("A")->Destroy();
    game.RunFrames(1);
    EXPECT_TRUE(active.IsObjectiveDone() && gone.IsObjectiveDone());
}

} // namespace
} // namespace underbunk
