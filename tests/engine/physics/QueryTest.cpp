/*
 * Checks ray casts and overlap tests against simple colliders: exact hit points, filters, and what
 * a hit names. Expected values follow from default shapes half a metre from centre to face. Most
 * tests run no frame between a change and the next query, so queries must see the scene as it
 * stands at that moment.
 */
#include "support/PhysicsTest.h"

namespace underbunk {
namespace {

using Queries = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Ray Ahead{{}, Axis::Forward};

TEST_F(Queries, RaysHitEachShapeFromOutsideOnly) {
    for (const std::string_view shape :
         {R"("BoxCollider": {})", R"("SphereCollider": {})", R"("CapsuleCollider": {"height": 1.5})"}) {
        SCOPED_TRACE(shape);
        Node& node = BuildAt({0, 0, 5}, shape);

        const RaycastHit hit = Physics::Raycast(Ahead, Physics::UnlimitedDistance).value();
        EXPECT_THAT(hit.point, IsNear(Vec3(0, 0, 4.5f), 1e-4f));
        EXPECT_THAT(hit.normal, IsNear(-Axis::Forward, 1e-4f));
        EXPECT_EQ(hit.node.Get(), &node);
        // Cast from above, the ray must land on the top of the collider's bounds, which for the
        // capsule is higher than for the others.
        EXPECT_NEAR(Physics::Raycast({{0, 9, 5}, Axis::Down}, 20).value().point.y, hit.collider->WorldBounds().Max().y,
                    1e-4f);
        // The front face is at 4.5, so 4.4 falls just short. The next ray starts inside the shape
        // and must not hit it, and the last passes 0.1 beside it.
        EXPECT_FALSE(Physics::Raycast(Ahead, 4.4f));
        EXPECT_FALSE(Physics::Raycast({{0, 0, 5}, Axis::Forward}, 10));
        EXPECT_FALSE(Physics::Raycast({{0.6f, 0, 0}, Axis::Forward}, 10));
        // The next shape is built in the same place, so this one has to be out of the way.
        node.SetActive(false);
    }
}

TEST_F(Queries, ARayTakesTheNearestThatItsFiltersAdmitAndNamesTheBody) {
    Node& body = Build(R"({"name": "Whole", "position": [0, 0, 6], "components": {"Rigidbody": {}},
                           "children": [{"name": "Part", "components": {"BoxCollider": {}}}]})");
    Node& wall = BuildAt({0, 0, 4}, R"("BoxCollider": {})", "Wall");
    Node& zone = BuildAt({0, 0, 2}, R"("BoxCollider": {"isTrigger": true})");

    // Going outward the ray meets the trigger at 2, the wall at 4 and the body at 6. Triggers are
    // skipped unless asked for, so the later casts pass through the zone.
    EXPECT_EQ(Physics::Raycast(Ahead, 9, LayerMask::All(), Triggers::Include).value().node.Get(), &zone);
    EXPECT_EQ(Physics::Raycast(Ahead, 9).value().node.Get(), &wall);
    const RaycastHit hit = Physics::Raycast(Ahead, 9, LayerMask::AllBut(wall.Layer())).value();
    // A hit names the node that holds the rigid body, while its collider still leads to the child
    // that was struck.
    EXPECT_EQ(hit.node.Get(), &body);
    EXPECT_EQ(&hit.collider->GetNode(), &body.Child(0));
}

TEST_F(Queries, ACollidersChangesAreSeenWithoutAFrameBetween) {
    Node& hinge = Build(R"({"name": "Whole", "position": [1, 0, 3], "children": [{"name": "Part", "position": [1, 0, 0],
                            "components": {"BoxCollider": {"size": [2, 2, 0.1]}}}]})");
    const Ref<Collider> door = hinge.GetComponentInChildren<Collider>();
    EXPECT_FALSE(Physics::Raycast(Ahead, 9));
    // The door spans x from 1 to 3, clear of the ray at 0. Half a turn about the hinge at x = 1
    // swings it to -1 to 1, across the ray.
    hinge.SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Physics::Raycast(Ahead, 9));
    door->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Ahead, 9));
    door->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Ahead, 9));
    // At scale 0 the collider must vanish from queries, even from a sphere centred on it.
    hinge.SetLocalScale(0);
    EXPECT_THAT(Physics::OverlapSphere(hinge.Position(), 3), IsEmpty());
}

TEST_F(Queries, OverlapsTestShapesAndNotTheirBounds) {
    Node& plank = BuildBox({}, {4, 1, 0.2f});
    plank.SetLocalEulerAngles({0, 45, 0});
    const Ref<Collider> collider = plank.GetComponent<Collider>();

    // The second point lies along the turned plank, 0.15 above its top face at 0.5 and so within
    // the reach of 0.2.
    for (const Vec3& on : {Vec3(), Vec3(1, 0.65f, -1)}) {
        EXPECT_THAT(Physics::OverlapSphere(on, 0.2f), ElementsAre(collider));
        EXPECT_THAT(Physics::OverlapBox({on, Vec3(0.2f)}), ElementsAre(collider));
    }
    // This point is inside the plank's axis-aligned bounds, which reach to about 1.48, but more
    // than a metre from the plank itself.
    EXPECT_THAT(Physics::OverlapSphere({1, 0, 1}, 0.2f), IsEmpty());
    EXPECT_THAT(Physics::OverlapBox({{1, 0, 1}, Vec3(0.2f)}), IsEmpty());
}

} // namespace
} // namespace underbunk
