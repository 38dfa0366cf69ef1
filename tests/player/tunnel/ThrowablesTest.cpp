/*
 * Throws dynamite and a glowstick from a closed chamber deep below and follows what each does to
 * the terrain and to itself. Both start from a count in the save and are thrown by tapping their
 * button.
 */
#include "engine/render/lighting/PointLight.h"
#include "player/throwables/DynamiteHandler.h"
#include "player/throwables/DynamiteObject.h"
#include "player/throwables/GlowstickObject.h"
#include "player/tunnel/TunnelTest.h"

namespace underbunk {
namespace {

using Throwables = TunnelTest;

TEST_F(Throwables, DynamiteBlastsAFreeCraterButOnlyDeepDownAndWithTheGuardAway) {
    StartDigging(0, QuietPrison().With("DYNAMITES_COUNT", 2));
    const float energy = Energy().CurrentEnergyValue();
    Click("DynamiteButton");
    EXPECT_TRUE(ToastSays("ui_you_have_to_be_deeper"));

    // The chamber has a radius of 1.3, so this point lies about 1 m inside the earth, out of reach
    // of the chamber's own carve.
    constexpr Vec3 BehindWall{0, -3.8f, 2.3f};
    PlaceInChamber({0, -5, 0});
    game.RunFor(1s);
    ASSERT_TRUE(IsDirtAt(BehindWall));
    Click("DynamiteButton");
    game.RunFor(1s);
    EXPECT_FALSE(IsDirtAt(BehindWall));
    EXPECT_THAT(All<DynamiteObject>(), testing::IsEmpty());
    EXPECT_EQ(Energy().CurrentEnergyValue(), energy);
    EXPECT_EQ(Pile().CurrentDirtMoundLevel(), 0);

    Prison().ForceCallGuard();
    game.RunFrames(2);
    Click("DynamiteButton");
    EXPECT_TRUE(ToastSays("ui_cant_do_it_now"));

    game.Restart();
    EXPECT_FALSE(IsDirtAt(BehindWall));
    // Of two sticks one was used; the throws refused for the depth and for the guard cost nothing.
    EXPECT_EQ(Player().GetDynamiteHandler()->GetDynamitesCount(), 1);
}

TEST_F(Throwables, AGlowstickSticksDropsWhenDugFreeAndFadesAway) {
    StartDigging(0, QuietPrison().With("GLOWSTICKS_COUNT", 1));
    GameTimeManager::Instance()->HandleTimeBlock(true);
    PlaceInChamber({0, -5, 0});
    player.LookAt({0, -2.8f, 1});
    Click("GlowstickButton");
    game.RunFor(2s);
    const Ref<Node> stick = &All<GlowstickObject>().at(0)->GetNode();
    const Vec3 stuck = stick->Position();
    // It hangs well above the chamber's floor at -5, so it stuck where it was thrown.
    EXPECT_GT(stuck.y, -3.5f);
    game.RunFor(2s);
    EXPECT_EQ(stick->Position(), stuck);

    // Takes away the earth that holds the stick, which then has to fall.
    Terrain::RequestCarve({.position = stuck, .opacity = FullForce, .size = 0.6f});
    game.RunFor(2s);
    EXPECT_LT(stick->Position().y, stuck.y - 0.3f);

    const Ref<PointLight> light = stick->GetComponent<PointLight>();
    const float fresh = light->Intensity();
    game.RunFor(20s);
    EXPECT_LT(light->Intensity(), fresh);
    // The reference turns false once the node is destroyed, so this waits for the stick itself to
    // vanish and not just its light.
    EXPECT_TRUE(game.Happens([&] { return !stick; }, 300s));
}

} // namespace
} // namespace underbunk
