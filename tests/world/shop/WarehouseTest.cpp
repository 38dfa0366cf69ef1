/*
 * Walks through the warehouse: its locked door, the displays with their price tags, the keeper who
 * enlarges the cell, the compass and the truck. Purchases go either through the player's aim or
 * straight to a tag's TryBuy, which leaves out aim and offered actions. Results are read from
 * cash, texts, visible wares and what a restart brings back. The later tests are about
 * interruptions, where a window, a tutorial step or a cut-scene must give back what it took over.
 */
#include "core/cameras/CameraManager.h"
#include "core/ports/Tutorial.h"
#include "core/records/ResourcesSystem.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "player/interaction/GrabHandler.h"
#include "player/throwables/DynamiteHandler.h"
#include "player/throwables/GlowstickHandler.h"
#include "support/InterfaceFaults.h"
#include "support/ShopTest.h"
#include "support/TrophyShelf.h"
#include "world/tutorial/TutorialManager.h"
#include "world/warehouse/BaseShopDummyObject.h"
#include "world/warehouse/PriceLabelObjectBase.h"
#include "world/warehouse/WarehouseNpc.h"

#include <gmock/gmock.h>

namespace underbunk {
namespace {

class Warehouse : public ShopTest {
protected:
    static PriceLabelObjectBase& TagOf(const std::string& display) {
        return *NodeAt(display + "/PriceTag").GetComponent<PriceLabelObjectBase>();
    }
    /// What he was charged.
    float Buy(const std::string& path) {
        // Measured as the difference in cash, so a refused purchase gives 0 and a wrong price
        // shows as well.
        const float cash = Cash();
        player.Use(path, Action::Buy);
        game.RunFor(0.3s);
        return cash - Cash();
    }
    static bool ArrowPointsAt(std::string_view spot) {
        const Node& arrow = NodeAt("GuideArrow");
        // Height is left out of the direction but not out of the arrow's own, so a tilted arrow
        // fails too. The limit of 0.9995 allows a little under 2 degrees. Right on top of the spot
        // the direction is not a number and the comparison is false.
        const Vec3 way = glm::normalize(Horizontal(NodeAt(spot).Position() - arrow.Position()));
        return arrow.IsActiveInHierarchy() && glm::dot(arrow.Forward(), way) > 0.9995f;
    }
};

TEST_F(Warehouse, TheDoorOpensOnlyToTheKey) {
    Start(Wealthy({{"PlayerKeys", Json::array()}}));
    LeaveCellFor({8.4f, 0, -7});
    player.Use("WarehouseDoor", Action::Open);
    EXPECT_TRUE(HasToasted("ui_warehouse_key_needed"));
    game.RunFor(0.5s);
    // Half a second is enough for the door to swing, as the second try shows, so an unchanged
    // angle means that it stayed shut.
    EXPECT_EQ(NodeAt("WarehouseDoor").LocalEulerAngles(), Vec3());

    Manager().AddPlayerKey(KeyType::WarehouseKey);
    player.Use("WarehouseDoor", Action::Open);
    game.RunFor(0.5s);
    // Getting to the aisle is the proof that the door no longer blocks the way.
    player.WalkTo(WarehouseAisle);
}

TEST_F(Warehouse, ThrowablesAreSoldUntilTheBackpackIsFull) {
    GoShopping();
    const std::vector<std::pair<std::string, Ref<CarriedItemHandler>>> wares{
        {"DynamiteDisplay", Player().GetDynamiteHandler()}, {"GlowstickDisplay", Player().GetGlowstickHandler()}};
    for (const auto& [display, backpack] : wares) {
        // The first purchase aims at the ware and the second at the tag. With room for only one,
        // the second must charge nothing.
        EXPECT_EQ(Buy(display + "/Ware"), TagOf(display).GetItemPrice());
        EXPECT_EQ(Buy(display + "/PriceTag"), 0);
        EXPECT_EQ(backpack->Count(), 1);
        EXPECT_TRUE(HasToasted("ui_inventory_full"));
    }
}

TEST_F(Warehouse, NothingIsSoldWithoutTheCashAndFurnitureBoughtWithFullHandsStaysUntilTheNextStart) {
    GoShopping(Wealthy({{"PlayerPremiumCurrency", 0}}));
    EXPECT_EQ(Buy("CactusDisplay/Ware"), 0);
    EXPECT_TRUE(HasToasted("ui_insufficient_funds"));

    Manager().AddPlayerCurrency(PlayerCurrencyType::Premium, Fortune);
    const Node& soup = Resources().GetFoodDataById(0)->GetFoodTemplateReference().Instantiate();
    // The soup fills his hands before the purchase, so the furniture cannot go into them.
    Player().GetGrabHandler()->HandleGrab(soup.GetComponent<IGrabbable>(), true);
    // Calls the tag itself, so the sale does not depend on what the player is offered while he
    // holds the bowl.
    TagOf("CactusDisplay").TryBuy();
    game.RunFor(0.3s);
    EXPECT_EQ(Cash(), Fortune - TagOf("CactusDisplay").GetItemPrice());
    EXPECT_EQ(Furniture().GetBoughtFurnituresCount(), 1);
    EXPECT_FALSE(Furniture().IsFurnitureModeEnabled()) << "it cannot be lifted";
    EXPECT_FALSE(Shows("CactusDisplay/Ware"));

    game.Restart();
    EXPECT_EQ(Cash(), Fortune) << "never placed, it is refunded";
    EXPECT_EQ(Furniture().GetBoughtFurnituresCount(), 0);
}

TEST_F(Warehouse, AnUpgradeShowsLevelAfterLevelAndThenIsSoldOut) {
    GoShopping();
    for (const auto& [display, type] :
         {std::pair<std::string, UpgradeType>{"ToiletDisplay", UpgradeType::ToiletUpgrade},
          {"CarpetDisplay", UpgradeType::CarpetUpgrade}}) {
        // The display holds one ware for each level, such as ToiletDisplay/Ware1 for level 1, and
        // only the next one for sale can be bought.
        for (const UpgradeLevelData& level : Upgrade(type).GetUpgradeData()->GetUpgradeLevelDatas()) {
            EXPECT_EQ(TextOf(display + "/Text"), fmt::format("<sprite index=1> {}", level.UpgradeCost));
            // The tag stands free, and from behind its plate hid the price on its face.
            EXPECT_EQ(TextOf(display + "/TextBehind"), TextOf(display + "/Text"));
            EXPECT_EQ(Buy(fmt::format("{}/Ware{}", display, level.UpgradeLevel)), level.UpgradeCost);
        }
        EXPECT_FALSE(Shows(display + "/PriceTag"));
        // With no level left the tag is hidden and asks 0, so there is no last price to be charged
        // once more.
        EXPECT_EQ(TagOf(display).GetItemPrice(), 0);
    }
}

TEST_F(Warehouse, TheCompassPointsAtTheCoffinAndThenAtTheLadderAlsoAfterARestart) {
    GoShopping(Wealthy({{"PlayerKeys", Json::array()}}));
    EXPECT_FALSE(Shows("GuideArrow"));
    const float price = Buy("CompassDisplay/Ware");
    EXPECT_FALSE(Shows("CompassDisplay"));
    TagOf("CompassDisplay").TryBuy();
    EXPECT_EQ(Cash(), Fortune - 2 * price) << "the tag itself sells a second one";
    EXPECT_TRUE(game.Happens([] { return ArrowPointsAt("CoffinSpot"); }, 3s));

    // Without the key the compass leads to the coffin, with it to the ladder. The key is handed
    // over before the restart so that the loaded game already has it.
    Manager().AddPlayerKey(KeyType::WarehouseKey);
    game.Restart();
    game.RunFor(2s);
    EXPECT_TRUE(ArrowPointsAt("LadderSpot"));
    EXPECT_FALSE(Shows("CompassDisplay"));
}

TEST_F(Warehouse, TheCompassTakesTheArrowBackWhenTheTutorialIsDoneWithIt) {
    // A step that starts puts away the arrow it may have turned, and the compass pointed nowhere after.
    GoShopping(Wealthy(Json::object(), TidyCell().With("TUT_STATE", static_cast<int>(TutorialStep::BuyFurniture))));
    Buy("CompassDisplay/Ware");
    // The arrow must point before the step changes; otherwise the check below could pass without
    // the compass having lost it.
    ASSERT_TRUE(game.Happens([] { return ArrowPointsAt("LadderSpot"); }, 3s));

    TutorialManager::Instance()->ChangeCurrentObjectiveId(static_cast<int>(TutorialStep::ExpandCell));
    EXPECT_TRUE(game.Happens([] { return ArrowPointsAt("LadderSpot"); }, 3s));
}

TEST_F(Warehouse, AWareListsItsStats) {
    Start();
    // The whole text has to match: respect on the first line, the guard's extra time on the
    // second, each with a plus sign and only the time with an s. The ware is asked directly, so
    // nobody needs to walk to it.
    EXPECT_THAT(NodeAt("TelevisionDisplay/Ware").GetComponent<BaseShopDummyObject>()->GetObjectDescription(),
                testing::MatchesRegex(Localized("ui_prison_respect") + " \\+[0-9]+\n" +
                                      Localized("ui_guard_comeback_time") + " \\+[0-9]+s"));
}

TEST_F(Warehouse, TheKeeperEnlargesTheCellUpToItsLastSizeAndACatchClosesHerWindow) {
    GoShopping();
    player.Use("Keeper", Action::Talk);
    EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());
    float cash = Fortune;
    for (int size = 1; size <= 3; ++size) {
        // The cost is read before the click, because afterwards the next upgrade is already
        // another one.
        cash -= static_cast<float>(Prison().GetNextUpgradeData().UpgradeCost);
        Click("ExpandButton");
        EXPECT_EQ(Prison().GetPlayerCellUpgradeLevel(), size);
    }
    // A fourth click at the last size must be free of charge.
    Click("ExpandButton");
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(TextOf("ExpandButton/Caption"), Localized("ui_max"));

    GetCaught();
    EXPECT_FALSE(Shows("CellShopWindow"));
    // Reaching z 5 shows two things: the closed window no longer holds the player, and the cell
    // now extends past its first wall at 2.3.
    player.WalkTo({1, 0, 5});
    // One talk was held; the clicks inside her window do not count as more.
    EXPECT_EQ(game.NewestSave()["Interactions_Count"], 1);
}

TEST_F(Warehouse, TheKeeperTalksWhereverHerOutlineIsAimedAtAboveTheCounter) {
    // Aimed at her hands on the counter from the aisle, the look met the counter, and a newcomer found her mute.
    GoShopping();
    const Vec3 keeper = NodeAt("Keeper").Position();
    for (const float height : {0.9f, 1.3f, 1.7f}) {
        // He is put back in the same place for each height, so that only the angle of the look
        // differs.
        player.PlaceAt(keeper + Vec3(0, 0, 2.8f));
        player.LookAt(keeper + Vec3(0, height, 0));
        game.RunFor(0.3s);
        EXPECT_TRUE(TestPlayer::IsOffered(Action::Talk)) << height;
    }
}

TEST_F(Warehouse, TheTwentyFifthTalkWithTheKeeperIsAnAchievement) {
    // Two talks short of the goal: the first makes 24 and the second 25. If the call made while
    // her window is open counted, the achievement would come too early.
    GoShopping(Wealthy().With("Interactions_Count", 23));
    const TrophyShelf shelf;

    player.Use("Keeper", Action::Talk);
    NodeAt("Keeper").GetComponent<WarehouseNpc>()->Interact(Action::Talk); // Her window is open: this is no talk.
    EXPECT_THAT(shelf.unlocked, testing::IsEmpty());

    Click("CellShopWindow/CloseButton");
    player.Use("Keeper", Action::Talk);
    EXPECT_THAT(shelf.unlocked, testing::ElementsAre(AchievementType::TheWorstSheCanSayIsNo));
}

TEST_F(Warehouse, TheTruckEscapesOnceUndisturbedByTheGuard) {
    // The guard is due, and the end of dinner with its notice, while the cut-scene hides the interface.
    Start(Wealthy(Json::object(), ShortlyBefore(20, 8)));
    // Kept before the cut-scene moves the door, as the position to measure its rise from.
    const Vec3 closedDoor = NodeAt("GarageDoor").Position();
    const auto cameraIsAt = [](const Node& node) {
        return glm::distance(Camera::Main()->GetNode().Position(), node.Position()) < 0.01f;
    };

    LeaveCellFor({18.5f, 0, -12.5f});
    player.AimAt("Truck");
    // Set only once he stands aimed at the truck, so that the 3 seconds run out during the
    // cut-scene and not on the way there.
    Prison().UpdateGuardTimeout(3);
    player.Press(Action::Enter);
    game.RunFor(2s);
    EXPECT_FALSE(Shows("MainCanvas"));
    EXPECT_EQ(NodeAt("GarageDoor").Position(), closedDoor);
    // Now 8.2 seconds in, the door must have risen by 3 and the camera must have reached its
    // target.
    game.RunFor(6.2s);
    EXPECT_EQ(NodeAt("GarageDoor").Position(), closedDoor + Axis::Up * 3.0f);
    EXPECT_TRUE(cameraIsAt(NodeAt("EscapeCameraTargetSpot")));
    game.RunFor(5s);
    EXPECT_TRUE(Prison().IsDinnerTime()) << "the hour waits for the ending";
    EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "no notice looked for the hidden interface";

    game.RunUntilLoaded();
    Click("EndingScreen/ContinueButton");
    game.RunUntilLoaded();
    const Ref<VirtualCamera> playerView = CameraManager::Instance()->GetCameraByType(GameCameraType::PlayerCamera);
    EXPECT_TRUE(cameraIsAt(playerView->GetNode()));
    // The cut-scene had its own camera, so the player's view must follow his head again or he
    // could not look around.
    EXPECT_EQ(playerView->Follow().Get(), &Player().GetCameraTransform());
    // The guard's time ran out during the escape, and that must not count as being caught.
    EXPECT_FALSE(Manager().HasBeenCaught());
    LeaveCellFor({18.5f, 0, -12.5f});
    player.AimAt("Truck");
    EXPECT_FALSE(player.IsOffered(Action::Enter));
    EXPECT_TRUE(game.Happens([] { return !Prison().IsDinnerTime(); }, 20s)) << "the clock runs again";
}

} // namespace
} // namespace underbunk
