/*
 * Exercises rigid bodies and triggers in a stepped simulation: blasts, fast impacts, freezing,
 * resting and zone crossings. A logging component hung on a node records what the engine reports
 * to it, and the tests read the log after running a set time. Most scenes stand on a very thin
 * floor, which also shows whether small bodies sink through.
 */
#include "engine/physics/ContactListeners.h"
#include "support/PhysicsTest.h"

namespace underbunk {
namespace {

// Trigger and collision stays share one counter, so a node carrying this should meet only one kind
// if the count is to mean anything. The end of a collision is not recorded.
struct ContactLog final : Component, ITriggerListener, ICollisionListener {
    void OnTriggerEnter(Collider& /*other*/) override { crossings += "+"; }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& /*other*/) override { crossings += "-"; }
    void OnCollisionEnter(const Collision& collision) override { firstPoints.push_back(collision.point); }
    void OnCollisionStay(const Collision& /*collision*/) override { ++stays; }

    std::string crossings;
    std::vector<Vec3> firstPoints;
    int stays = 0;
};

class Bodies : public PhysicsTest {
protected:
    Rigidbody& BuildFragment(Vec3 position) {
        // With sides of 0.1, a fragment at rest on the floor has its centre at 0.05, the height
        // several tests expect.
        constexpr std::string_view Fragment =
            R"("Rigidbody": {"ignoredLayers": ["Player"]}, "BoxCollider": {"size": 0.1})";
        return *BuildAt(position, Fragment).GetComponent<Rigidbody>();
    }

    // The top face lies at -0.01 + 0.01 = 0.
    Node& BuildThinFloor() { return BuildBox({0, -0.01f, 0}, {30, 0.02f, 30}); }

    std::vector<Vec3> BlowUpFragments() {
        BuildThinFloor();
        std::vector<Ref<Rigidbody>> fragments;
        // Makes six fragments, from -0.5 to 0.5. The bound of 0.6 rather than 0.5 keeps rounding
        // in the running sum from dropping the last.
        for (float x = -0.5f; x < 0.6f; x += 0.2f) {
            fragments.emplace_back(&BuildFragment({x, 0.1f, 0}))->AddExplosionImpulse(3, {}, 3, 1);
        }
        RunSeconds(4);
        std::vector<Vec3> places;
        for (const Ref<Rigidbody>& fragment : fragments) places.push_back(fragment->GetNode().Position());
        return places;
    }
};

TEST_F(Bodies, ABlastScattersFragmentsTheSameWayEveryTime) {
    const std::vector<Vec3> places = BlowUpFragments();
    EXPECT_LT(places.front().x, -0.9f);
    EXPECT_GT(places.back().x, 0.9f);
    for (const Vec3& place : places) EXPECT_NEAR(place.y, 0.05f, 0.01f);

    Restart();
    // Compared exactly, without tolerance: after a restart the simulation must repeat itself to
    // the last bit.
    EXPECT_EQ(BlowUpFragments(), places);
}

TEST_F(Bodies, AFastSmallThingPassesThePlayerAndReportsTheThinWallBehind) {
    BuildThinFloor();
    BuildBox({0, 0, 5}, {9, 9, 0.02f});
    const Steering& player = BuildWalker({0, 0, 2});
    Rigidbody& thrown = BuildFragment({0, 1.5f, 0});
    const ContactLog& contacts = thrown.GetNode().AddComponent<ContactLog>();

    thrown.AddImpulse({0, 0, 40});
    RunSeconds(0.3f);

    // Must stop the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(contacts.firstPoints.empty());
    // The wall is 0.02 thick and centred at z = 5. A height of 1.42 allows for a drop of 0.08
    // during the flight from 1.5.
    EXPECT_THAT(contacts.firstPoints.front(), IsNear(Vec3(0, 1.42f, 5), 0.12f));
    EXPECT_LT(thrown.GetNode().Position().z, 5);
    EXPECT_THAT(FeetOf(player), IsNear(Vec3(0, 0, 2), 0.003f));
}

TEST_F(Bodies, AFrozenBodyHangsAndHearsOfItsSupportOnlyWhileThatIsThere) {
    Node& floor = BuildThinFloor();
    Rigidbody& stick = BuildFragment({0, 0.3f, 0});
    ContactLog& contacts = stick.GetNode().AddComponent<ContactLog>();
    RunSeconds(1);
    stick.SetConstraints(RigidbodyConstraints::FreezeAll);
    RunSeconds(5);

    contacts.stays = 0;
    RunSeconds(1);
    // One report per physics step, at 50 steps a second. The single entry below shows that
    // freezing did not end the contact and begin it anew.
    EXPECT_NEAR(contacts.stays, 50, 1);
    EXPECT_EQ(contacts.firstPoints.size(), 1);

    floor.SetActive(false);
    contacts.stays = 0;
    RunSeconds(1);
    EXPECT_EQ(contacts.stays, 0);
    // With its floor gone the frozen body still hangs at its resting height; only lifting the
    // constraints lets it drop.
    EXPECT_NEAR(stick.GetNode().Position().y, 0.05f, 0.01f);

    stick.SetConstraints(RigidbodyConstraints::None);
    RunSeconds(1);
    EXPECT_LT(stick.GetNode().Position().y, -4);
}

TEST_F(Bodies, ABodyAtRestFallsWhenItsFloorGoesAndCanShrinkToNothing) {
    Node& floor = BuildThinFloor();
    Node& fragment = BuildFragment({0, 0.1f, 0}).GetNode();
    // Time enough to come fully to rest, so the floor's removal has to set a motionless body
    // moving again.
    RunSeconds(5);
    floor.Destroy();
    RunSeconds(0.5f);
    EXPECT_LT(fragment.Position().y, -0.5f);

    // Passes through almost nothing and exactly nothing, then back to full size, without being
    // thrown sideways.
    for (const float scale : {0.5f, 1e-4f, 0.0f, 1.0f}) {
        fragment.SetLocalScale(scale);
        RunFrames(3);
        EXPECT_THAT(Horizontal(fragment.Position()), IsNear(Vec3(), 0.01f));
    }
}

TEST_F(Bodies, TheTriggersOfANodeAreOneVolumeThatNoticesTeleportsAndReactivation) {
    BuildThinFloor();
    const ContactLog& zone = BuildAt({0, 0.5f, 0}, R"("BoxCollider": {"isTrigger": true, "size": 2},
        "BoxCollider#east": {"isTrigger": true, "size": 2, "center": [1.8, 0, 0]})")
                                 .AddComponent<ContactLog>();
    Steering& walker = BuildWalker({-2, 0, 0});

    walker.velocity.x = 3;
    RunSeconds(2);
    walker.velocity = {};
    EXPECT_EQ(zone.crossings, "+-");
    // The boxes cover -1 to 2.8 together, overlapping from 0.8 to 1. With the walker's radius of
    // 0.3 on both ends that is 4.4 m, about 1.47 s at speed 3, or 73 steps. Two separate volumes
    // would count the overlap twice.
    EXPECT_NEAR(zone.stays, 73, 2);

    walker.GetNode().SetPosition(Axis::Up);
    RunFrames(2);
    for (const bool isActive : {false, true}) {
        walker.GetNode().SetActive(isActive);
        RunFrames(2);
    }
    // The teleport into the zone adds an entry, switching the walker off an exit, and switching it
    // on again another entry.
    EXPECT_EQ(zone.crossings, "+-+-+");
}

TEST_F(Bodies, ACarriedTriggerMeetsPlainCollidersIfItAsks) {
    BuildBox({3, 0, 0}, Vec3(1));
    Node& food = BuildAt({}, R"("SphereCollider": {"isTrigger": true, "meetsPlainColliders": true})");
    const ContactLog& contacts = food.AddComponent<ContactLog>();

    // The box begins at x = 2.5 and the sphere's radius is 0.5: at 1.9 it reaches 2.4 and misses,
    // at 2.1 it reaches 2.6 and enters, at 5 it has left.
    for (const float x : {1.9f, 2.1f, 5.0f}) {
        food.SetPosition({x, 0, 0});
        RunFrames(2);
    }
    EXPECT_EQ(contacts.crossings, "+-");
}

} // namespace
} // namespace underbunk
