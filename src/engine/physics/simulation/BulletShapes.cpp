/*
 * Turns the engine's poses and shapes into Bullet's and back. Rounded boxes become Bullet's own
 * capsule, sphere or box, whose pose is left for the caller to set. A surface becomes a concave
 * shape that holds no triangles, but asks the surface for them whenever Bullet wants those within
 * a box.
 */
#include "engine/physics/simulation/BulletShapes.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>

namespace underbunk {
namespace {

// Works in world space, so its object must stay at the origin, unturned: the boxes that Bullet
// asks about then need no conversion. The transform and the scaling are not applied, and the zero
// inertia suits an object that does not move.
class SurfaceShape final : public btConcaveShape {
public:
    SurfaceShape(const ISurface& surface, const Bounds& bounds) : _surface(&surface), _bounds(bounds) {
        // Not the custom type, which Bullet takes for its own distance field and never asks for triangles.
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
        // Gathered afresh on every call, so a surface that has changed is met in its present form.
        std::vector<Triangle> triangles;
        _surface->CollectTriangles(Bounds::Between(FromBullet(min), FromBullet(max)), triangles);
        for (const Triangle& triangle : triangles) {
            // The corners keep their order, which tells the front from the back. Part and index
            // are 0 for all, so triangles cannot be told apart by them.
            std::array corners{ToBullet(triangle.a), ToBullet(triangle.b), ToBullet(triangle.c)};
            callback->processTriangle(corners.data(), 0, 0);
        }
    }

    void getAabb(const btTransform& /*transform*/, btVector3& min, btVector3& max) const override {
        min = ToBullet(_bounds.Min());
        max = ToBullet(_bounds.Max());
    }

    void setLocalScaling(const btVector3& scaling) override { _scaling = scaling; }
    const btVector3& getLocalScaling() const override { return _scaling; }
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Surface"; }

private:
    const ISurface* _surface;
    Bounds _bounds;
    btVector3 _scaling{1, 1, 1};
};

} // namespace

btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    // Bullet takes w last and Quat takes it first, so the order must change here and again on the
    // way back.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

std::unique_ptr<btConvexShape> MakeBulletShape(const RoundedBox& shape) {
    // Bullet measures a capsule's height between the centres of its caps: radius 0.5 and extents.y
    // 0.5 give height 1, and 2 from tip to tip. This test must come before the sphere's, which
    // would accept a capsule too.
    if (shape.radius > 0 && shape.extents.y > 0)
        return std::make_unique<btCapsuleShape>(shape.radius, shape.extents.y * 2);
    if (shape.radius > 0) return std::make_unique<btSphereShape>(shape.radius);

    // The margin rounds a box's edges.
    constexpr float LargestMargin = 0.005f;
    auto box = std::make_unique<btBoxShape>(ToBullet(shape.extents));
    // Bullet keeps the margin within the box's size, so the outside does not grow. A margin that
    // is already thinner stays.
    box->setMargin(std::min(box->getMargin(), LargestMargin));
    return box;
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const ISurface& surface, const Bounds& bounds) {
    return std::make_unique<SurfaceShape>(surface, bounds);
}

} // namespace underbunk
