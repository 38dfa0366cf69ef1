/*
 * Follows furniture from the shop display to its place in the cell and through the save. A bought
 * or lifted piece becomes a ghost that follows the player's gaze until it is placed or sold, and
 * its colour tells whether it may stand there. Cash, the display and the list of owned pieces have
 * to agree at every stage, also when a restart or a catch cuts in. Tests seed owned pieces through
 * the save and mostly look at the first one.
 */
#include "core/records/ResourcesSystem.h"
#include "engine/render/MeshRenderer.h"
#include "support/ShopTest.h"

namespace underbunk {
namespace {

class Furnishing : public ShopTest {
protected:
    // Unscoped, so the names convert to the int ids that the furniture data and the saved records
    // use.
    enum Id : std::uint8_t { Juicer = 5, Cactus = 7, BeachPoster = 10 };
    static constexpr Vec3 FreeCorner{1.6f, 0, -1.2f};

    static float PriceOf(int id) {
        return static_cast<float>(Resources().GetFurnitureDataById(id)->GetFurniturePrice());
    }
    // Builds on the wealthy save, so cash starts at Fortune and any refund or charge shows as a
    // difference from it. The pieces get no rotation.
    static Save Owning(const std::vector<std::pair<int, Vec3>>& pieces) {
        std::vector<FurnitureSerializationData> records;
        for (const auto& [id, place] : pieces) records.push_back({id, SerializableVector3(place), {}});
        return Wealthy().With("Furniture_Data", records);
    }
    // Gives the first piece, a carried ghost included. It is the one meant only while no other
    // piece comes before it, so tests sell or avoid others first.
    static Node& Piece() { return Furniture().GetFurnituresOfType<FurnitureObject>().at(0)->GetNode(); }
    static const Material& Surface() { return *Piece().GetComponent<MeshRenderer>()->Materials().front(); }

    void HoldGhostTowards(Vec3 point) {
        player.LookAt(point);
        // The ghost needs a moment to follow the gaze and to settle whether it may be placed.
        game.RunFor(0.3s);
    }
};

TEST_F(Furnishing, APieceIsCarriedHomeTurnedPlacedAndStillThereAfterARestart) {
    GoShopping();
    player.Use("CactusDisplay/Ware", Action::Buy);
    EXPECT_EQ(Cash(), Fortune - PriceOf(Cactus));
    EXPECT_FALSE(Shows("CactusDisplay/Ware"));

    player.WalkTo("SpawnSpot");
    HoldGhostTowards(NodeAt("CarpetSpot").Position());
    EXPECT_FALSE(TestPlayer::IsOffered(Action::Place));
    // Red and green share the same transparency; the colour must agree with whether placing is
    // offered.
    EXPECT_EQ(Surface().GetColor(), Colors::Red.WithAlpha(0.45f));
    HoldGhostTowards(FreeCorner);
    EXPECT_EQ(Surface().GetColor(), Colors::Green.WithAlpha(0.45f));
    player.Press(Action::Rotate);
    game.RunFor(0.3s);
    player.Press(Action::Place);
    game.RunFor(0.5s);
    // Once placed, the piece has to drop the ghost look and be lit like the rest of the cell.
    EXPECT_EQ(Surface().GetSurface().shader, Shader::Lit);
    const Vec3 place = Piece().Position();
    EXPECT_LT(glm::distance(place, FreeCorner), 0.5f);

    // Killed half a second after placing, so the place and the turn must be in the save by then.
    game.Kill();
    game.Start();
    EXPECT_LT(glm::distance(Piece().Position(), place), 0.001f);
    // One press of Rotate is a quarter turn.
    EXPECT_NEAR(Piece().EulerAngles().y, 90, 0.01f);
    EXPECT_GT(Prison().GetPrisonRespect(), 0);
    EXPECT_FALSE(Shows("CactusDisplay/Ware"));
    EXPECT_FALSE(Shows("CactusDisplay/Text"));
    EXPECT_FALSE(Shows("CactusDisplay/TextBehind"));
}

TEST_F(Furnishing, EveryWareCanBeBoughtByItsTagAndSoldBackInFull) {
    GoShopping();
    for (const Ref<Node>& display : NodeAt("FurnitureDisplays").Children()) {
        SCOPED_TRACE(display->Name());
        player.Use(*display->Find("PriceTag"), Action::Buy);
        // A display is named after its piece, as in Cactus and CactusDisplay. The first piece is
        // the one just bought because each is sold before the next purchase.
        EXPECT_EQ(Piece().Name() + "Display", display->Name());
        EXPECT_LT(Cash(), Fortune);

        player.Press(Action::Sell);
        EXPECT_EQ(Cash(), Fortune);
        player.AimAt(*display->Find("Ware"));
        EXPECT_TRUE(TestPlayer::IsOffered(Action::Buy));
    }
}

TEST_F(Furnishing, APieceThatWasNeverPlacedIsRefundedOnceAfterARestartOrACatch) {
    // Both interruptions run in the same game, one after the other, so the first refund must leave
    // everything ready for a second purchase.
    const std::vector<std::function<void()>> interruptions{[&] { game.Restart(); }, [&] { GetCaught(); }};
    Start(Owning({{Juicer, FreeCorner}}));
    for (const auto& interrupt : interruptions) {
        LeaveCellFor(WarehouseAisle);
        player.Use("CactusDisplay/Ware", Action::Buy);

        interrupt();
        EXPECT_EQ(Cash(), Fortune);
        EXPECT_TRUE(Shows("CactusDisplay/Ware"));

        // The refund must have been saved together with the loss of the piece, or this second
        // start would pay it again. The juicer was placed, so it stays as the one owned piece.
        game.Restart();
        EXPECT_EQ(Cash(), Fortune);
        EXPECT_EQ(Furniture().GetBoughtFurnituresCount(), 1);
    }
}

TEST_F(Furnishing, AWareWhosePieceCannotBeMadeIsNotPaidFor) {
    // The template holds nothing but a name and is put in place before the game starts, so the
    // purchase fails when the piece is to be built. Cash may be taken only after that has worked.
    game.WriteContent("templates/furniture/Cactus.json", R"({"name": "Cactus"})");
    GoShopping();
    player.Use("CactusDisplay/Ware", Action::Buy);
    game.RunFor(0.3s);
    EXPECT_EQ(Cash(), Fortune);
    EXPECT_EQ(Furniture().GetBoughtFurnituresCount(), 0);
    EXPECT_TRUE(Shows("CactusDisplay/Ware"));
}

TEST_F(Furnishing, ALiftedPieceIsSavedWhereItStoodAndAnUnknownOneCostsNoOther) {
    // The unknown id comes first on purpose: loading must report it once and go on to the cactus
    // behind it.
    Start(Owning({{999, Vec3(1)}, {Cactus, FreeCorner}}));
    EXPECT_EQ(log.TakeErrors("Furniture data with id 999"), 1);
    player.Use("Cactus", Action::Grab);
    HoldGhostTowards(Ahead);
    EXPECT_GT(glm::distance(Piece().Position(), FreeCorner), 1);

    game.Restart();

    // A piece in the hands is still saved at its old place. It was placed before, so it is not
    // refunded like a new purchase and cash stays the same.
    EXPECT_EQ(Piece().Position(), FreeCorner);
    EXPECT_EQ(Cash(), Fortune);
}

TEST_F(Furnishing, NothingGoesThroughAWallAndAPosterHangsOnIt) {
    constexpr float EastWall = 2.3f;
    Start(Owning({{Cactus, FreeCorner}}));
    player.Use("Cactus", Action::Grab);
    player.WalkTo(FreeCorner);
    HoldGhostTowards({EastWall, 1.6f, FreeCorner.z});
    EXPECT_LT(Piece().Position().x, EastWall);
    EXPECT_FALSE(TestPlayer::IsOffered(Action::Place));
    // Selling empties the hands and also makes the poster the first piece, which Piece relies on
    // below.
    player.Press(Action::Sell);

    LeaveCellFor(WarehouseAisle);
    player.Use("BeachPosterDisplay/Ware", Action::Buy);
    player.WalkTo("SpawnSpot");
    HoldGhostTowards(Ahead);
    EXPECT_FALSE(TestPlayer::IsOffered(Action::Place)) << "in mid-air";
    player.WalkTo(FreeCorner - Axis::Right * 0.4f);
    HoldGhostTowards({EastWall, 1.6f, FreeCorner.z});
    player.Press(Action::Place);
    game.RunFor(0.5s);
    EXPECT_NEAR(Piece().Position().x, EastWall, 0.05f);
    // Rotate was never pressed: the poster takes its turn from the wall it hangs on.
    EXPECT_NEAR(Piece().EulerAngles().y, 270, 0.01f);
}

TEST_F(Furnishing, OnlyAPosterOnTheBackWallMovesWithItAndIsSavedThere) {
    const auto hung = [](Vec3 place, float yaw) {
        return FurnitureSerializationData{BeachPoster, SerializableVector3(place), SerializableVector3({0, yaw, 0})};
    };
    const auto places = [] {
        std::vector<Vec3> found;
        for (const auto& piece : Furniture().GetFurnituresOfType<FurnitureObject>())
            found.push_back(piece->GetNode().Position());
        return found;
    };
    // The back wall of the first cell size stands at z 2.3, so this poster hangs 0.03 in front of
    // it. The other keeps the same gap to the side wall at x 2.3.
    const Vec3 onBackWall{-1.4f, 1.6f, 2.27f};
    const Vec3 onSideWall{2.27f, 1.6f, 1.8f};
    GoShopping(Wealthy().With("Furniture_Data", std::vector{hung(onBackWall, 180), hung(onSideWall, 270)}));
    player.Use("Keeper", Action::Talk);
    Click("ExpandButton");
    Click("ExpandButton");
    game.RunFor(0.2s);

    game.Kill();
    game.Start();

    // The poster keeps its gap to the wall, wherever two expansions have moved it; only z may
    // change.
    const Vec3 onMovedWall{onBackWall.x, onBackWall.y, NodeAt("PlayerCellBackWall").Position().z - 0.03f};
    EXPECT_EQ(Prison().GetPlayerCellUpgradeLevel(), 2);
    EXPECT_LT(glm::distance(places().at(0), onMovedWall), 0.001f);
    EXPECT_EQ(places().at(1), onSideWall);
}

TEST_F(Furnishing, TheJuicerGivesEnergyOnceADayAlsoAcrossARestart) {
    const auto energyFromJuicer = [&] {
        // Starting from 1 each time leaves room to gain, and makes the result the juicer's share
        // alone.
        Energy().ForceEnergy(1);
        player.Use("Juicer", Action::Use);
        return Energy().CurrentEnergyValue() - 1;
    };
    Start(Owning({{Juicer, FreeCorner}}));
    EXPECT_GT(energyFromJuicer(), 0);

    // The day of use has to be in the save, or a restart would give a second drink on the same
    // day.
    game.Restart();
    EXPECT_EQ(energyFromJuicer(), 0);
    EXPECT_TRUE(HasToasted("ui_was_used_today"));

    GameTimeManager::Instance()->HandleNextDay(true);
    EXPECT_GT(energyFromJuicer(), 0);
}

} // namespace
} // namespace underbunk
