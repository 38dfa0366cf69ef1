/*
 * Runs one fixed step of Bullet for the given bodies and reports what they touch. Each body has a
 * twin in Bullet's world that lives on between steps, and so do the obstacles within its reach,
 * which are shared among bodies. A step marks the twins it needs, copies pose and velocity in,
 * drops the rest, simulates, and copies the outcome back. The bodies hold the true state: whatever
 * Bullet has computed is overwritten from them at the next step.
 */
#include "engine/physics/simulation/Dynamics.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/BulletShapes.h"
#include "engine/physics/simulation/Intersections.h"
#include "engine/scene/Node.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

namespace underbunk {
namespace {

/// Nearer than this counts as touching.
constexpr float TouchingGap = 0.01f;

// These are not limits: Bullet takes memory from the heap once a pool is full.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

std::optional<Vec3> FirstTouchingPoint(const btPersistentManifold& manifold) {
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        // Bullet keeps contact points for a while after the surfaces have parted, so a point
        // counts if it is still close or if the solver has just pushed on it.
        if (point.getDistance() < TouchingGap || point.getAppliedImpulse() > 0) {
            return FromBullet(point.getPositionWorldOnB());
        }
    }
    return std::nullopt;
}

bool IsObstacle(const PlacedCollider& placed, const Rigidbody& body) {
    // Obstacles get twins without a body, which cannot be moved, so a collider carried by a
    // tumbling body must not become one. A walking body does count, and is thus solid but never
    // pushed.
    const bool isTumbling = placed.IsMovedByBody() && !placed.body->IsWalking();
    return placed.IsSolid() && !isTumbling && !body.GetProperties().ignoredLayers.Contains(placed.node->Layer());
}

/// Keeps a shape's centre from crossing any face on its way, so that the next step finds the contact.
/// Bullet's own sweep lets small things slip through triangles.
Vec3 StopShortOfFaces(const Rigidbody& body, const RoundedBox& shape, Vec3 goal,
                      std::span<const PlacedCollider> colliders) {
    const Vec3 start = shape.pose.position;
    if (IsZero(goal - start)) return goal;
    const Vec3 half = shape.OuterExtents();
    // Half the smallest half size. For a ball of radius 0.5 it is 0.25: on a way of 2 with a face
    // at 1, length drops from 2.25 to 1 and the centre stops at 0.75, so the ball overlaps the
    // face by 0.25 and the next step sees a contact. With no hit, 2.25 - 0.25 leads to the goal.
    const float clearance = std::min({half.x, half.y, half.z}) / 2;
    const Ray way{start, glm::normalize(goal - start)};
    float length = glm::distance(start, goal) + clearance;
    const Bounds reach{start, Vec3(length)};
    for (const PlacedCollider& placed : colliders) {
        if (!placed.IsNear(reach) || !IsObstacle(placed, body)) continue;
        // Each hit shortens the ray, so a later collider matters just if it is nearer still.
        if (const std::optional<Separation> hit = FirstHit(way, length, placed)) length = hit->distance;
    }
    // A face closer than the clearance would put the result behind the start; the body then stays
    // where it was.
    return way.PointAt(std::max(length - clearance, 0.0f));
}

} // namespace

struct Dynamics::World {
    World() {
        // Else the reach of a contact shrinks with the body, and small things rattle.
        dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() &
                                      ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        bullet.setGravity({0, -Physics::Gravity, 0});
        // Makes Bullet sort the pairs before it handles them, as their order affects the result.
        bullet.getDispatchInfo().m_deterministicOverlappingPairs = true;
    }

    // Each of these is built from ones above it and must be destroyed before them, so the order of
    // the members matters.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // Unlike the tree, its order does not depend on addresses in memory.
    btSimpleBroadphase broadphase{4096};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
};

/// What Bullet knows of a body, or of a collider in the way of one.
struct Dynamics::Twin {
    // The members are set up in the order of their declaration, and later ones use earlier ones:
    // the shape needs size, and the object needs body, size and shape.
    Twin(btDynamicsWorld& itsWorld, Collider& itsCollider, Rigidbody* itsBody)
        : world(itsWorld), collider(&itsCollider), body(itsBody), size(itsCollider.WorldShape()),
          shape(itsCollider.Surface() ? MakeBulletShape(*itsCollider.Surface(), size.WorldBounds())
                                      : MakeBulletShape(size)),
          object(Mass(), nullptr, shape.get(), ToBullet(size.Inertia(Mass()))) {
        // A surface gives its triangles in world space, so its object stays at the origin. Other
        // shapes are centred there and need the pose.
        if (!itsCollider.Surface()) object.setCenterOfMassTransform(ToBullet(size.pose));
        object.setFriction(itsCollider.Friction());
        object.setUserPointer(this);
        if (body) PrepareToMove();
        const LayerMask layer = LayerMask::Only(itsCollider.GetNode().Layer());
        const LayerMask ignored = body ? body->GetProperties().ignoredLayers : LayerMask();
        // Bullet pairs two objects only if each one's layer is in the other's mask, so it is
        // enough that one side ignores the other. This is needed although obstacles are chosen per
        // body, because an obstacle wanted by one body is in the same world as another that
        // ignores it.
        world.addRigidBody(&object, static_cast<int>(layer.bits), static_cast<int>(~ignored.bits));
    }
    // Runs before the members go, so Bullet lets go of the object while it and its shape still
    // exist.
    ~Twin() { world.removeRigidBody(&object); }
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;

    // Mass 0 is how Bullet knows an object that never moves.
    float Mass() const { return body ? body->GetProperties().mass : 0; }

    void PrepareToMove() {
        // Speeds in metres and radians a second, well below Bullet's defaults, so a body that
        // still creeps along is not put to rest.
        object.setSleepingThresholds(0.05f, 0.2f);
        // A sleeping body would not notice that it no longer touches anything.
        if (body->GetNode().GetComponent<ICollisionListener>()) object.setActivationState(DISABLE_DEACTIVATION);
    }

    btDynamicsWorld& world;
    Ref<Collider> collider;
    Ref<Rigidbody> body;
    RoundedBox size; ///< The collider's shape at the start of the step.
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody object;
    // Obstacles are looked up by it. When a collider comes with a different stamp, no twin
    // matches: a new one is made and the old one is dropped.
    std::uint64_t stamp = 0; ///< That of the collider, for one without a body.
    bool isWanted = true;
};

Dynamics::Dynamics() : _world(std::make_unique<World>()) {}

Dynamics::~Dynamics() = default;

std::vector<Touch> Dynamics::Step(std::span<Rigidbody* const> bodies, std::span<const PlacedCollider> colliders) {
    // Twins must earn their place anew in each step, as a body or as an obstacle near one.
    for (const auto& twin : _twins) twin->isWanted = false;
    for (Rigidbody* body : bodies) {
        // The reference stays good while more twins are added, because the list holds pointers and
        // not the twins themselves.
        CopyToTwin(*body, TwinOf(*body));
        WantObstaclesNear(*body, colliders);
    }
    DropUnwanted();
    // Comes after the dropping, so that no twins linger once the last body has gone.
    if (bodies.empty()) return {};

    // With no substeps allowed, Bullet advances by exactly this time in one go and carries no
    // remainder over.
    _world->bullet.stepSimulation(Time::FixedDeltaTime, 0);
    for (const auto& twin : _twins) {
        if (twin->body) CopyFromTwin(*twin, colliders);
    }
    return FindTouches();
}

Dynamics::Twin& Dynamics::TwinOf(Rigidbody& body) {
    const RoundedBox size = body._shape->WorldShape();
    for (const auto& twin : _twins) {
        // Reusing the twin keeps its contacts and its rest from step to step. A body whose size
        // has changed gets a new one, and the old one stays unmarked and is dropped.
        if (twin->body.Get() != &body || twin->size.OuterExtents() != size.OuterExtents()) continue;
        twin->size = size;
        twin->isWanted = true;
        return *twin;
    }
    return *_twins.emplace_back(std::make_unique<Twin>(_world->bullet, *body._shape, &body));
}

void Dynamics::WantObstaclesNear(const Rigidbody& body, std::span<const PlacedCollider> colliders) {
    // Enough for a turn, and for being knocked aside within the step.
    constexpr float Leeway = 0.2f;
    const RoundedBox shape = body._shape->WorldShape();
    // The corners' distance covers any turn. For a ball of radius 0.5 at 10 metres a second and a
    // step of 0.02 seconds, this is 0.87 + 0.2 + 0.2 = 1.27.
    const float radius =
        glm::length(shape.OuterExtents()) + glm::length(body._velocity) * Time::FixedDeltaTime + Leeway;
    const Bounds reach{shape.pose.position, Vec3(radius)};
    for (const PlacedCollider& placed : colliders) {
        if (!placed.IsNear(reach) || !IsObstacle(placed, body)) continue;
        const auto known = std::ranges::find(_twins, placed.stamp, &Twin::stamp);
        if (known != _twins.end()) {
            (*known)->isWanted = true;
        } else {
            _twins.emplace_back(std::make_unique<Twin>(_world->bullet, *placed.collider, nullptr))->stamp =
                placed.stamp;
            // A sleeping body would take no notice of what has appeared beside it. A known
            // obstacle wakes nobody, or bodies near one could never come to rest.
            WakeBodiesNear(placed.bounds);
        }
    }
}

void Dynamics::DropUnwanted() {
    // All waking is done before anything is erased. Without it, a body asleep on something that
    // has vanished would stay hanging in the air.
    for (const auto& twin : _twins) {
        if (!twin->isWanted) WakeBodiesNear(twin->size.WorldBounds());
    }
    std::erase_if(_twins, [](const auto& twin) { return !twin->isWanted; });
}

void Dynamics::WakeBodiesNear(const Bounds& box) {
    // Widened, because a body at rest may lie a hair away from what holds it.
    const Bounds reach{box.center, box.extents + TouchingGap};
    for (const auto& twin : _twins) {
        if (twin->body && twin->size.WorldBounds().Intersects(reach)) twin->object.activate();
    }
}

std::vector<Touch> Dynamics::FindTouches() const {
    std::vector<Touch> touches;
    for (int index = 0; index < _world->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *_world->dispatcher.getManifoldByIndexInternal(index);
        const std::optional<Vec3> point = FirstTouchingPoint(manifold);
        if (!point) continue;
        const Twin& first = *static_cast<const Twin*>(manifold.getBody0()->getUserPointer());
        const Twin& second = *static_cast<const Twin*>(manifold.getBody1()->getUserPointer());
        // Two bodies that touch give two entries, one from the view of each; a body on an obstacle
        // gives one.
        if (first.body) AddTouch(touches, {&first.body->GetNode(), second.collider, *point});
        if (second.body) AddTouch(touches, {&second.body->GetNode(), first.collider, *point});
    }
    return touches;
}

void Dynamics::CopyToTwin(Rigidbody& body, Twin& twin) {
    btRigidBody& object = twin.object;
    // Setting a velocity does not wake an object in Bullet, hence the flag, which is used up here.
    if (std::exchange(body._wasDisturbed, false)) object.activate();
    object.setLinearFactor(ToBullet(Vec3(body.Constraints() == RigidbodyConstraints::FreezeAll ? 0 : 1)));
    // Both kinds of freezing stop rotation, while just FreezeAll stops movement too.
    object.setAngularFactor(body.Constraints() == RigidbodyConstraints::None ? 1 : 0);
    object.setLinearVelocity(ToBullet(body._velocity));
    object.setAngularVelocity(ToBullet(body._angularVelocity));
    object.setCenterOfMassTransform(ToBullet(twin.size.pose));
}

void Dynamics::CopyFromTwin(const Twin& twin, std::span<const PlacedCollider> colliders) {
    Rigidbody& body = *twin.body;
    // Leaves the body's pose and velocity as they were before the step.
    if (body.Constraints() == RigidbodyConstraints::FreezeAll) return;
    body._velocity = FromBullet(twin.object.getLinearVelocity());
    body._angularVelocity = FromBullet(twin.object.getAngularVelocity());
    // A sleeping body has not moved, so its pose is left alone rather than written back with
    // rounding errors.
    if (!twin.object.isActive()) return;
    Pose reached = FromBullet(twin.object.getWorldTransform());
    // Just the position is held back. The velocity stays, and the contact found in the next step
    // deals with it.
    reached.position = StopShortOfFaces(body, twin.size, reached.position, colliders);
    body.EndStep(twin.size.pose, reached);
}

} // namespace underbunk
