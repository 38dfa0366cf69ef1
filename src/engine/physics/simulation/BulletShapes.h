#pragma once

#include "engine/physics/shapes/ISurface.h"
#include "engine/physics/shapes/RoundedBox.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

namespace underbunk {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
btTransform ToBullet(const Pose& pose);
Pose FromBullet(const btTransform& transform);

/// Centred on the origin.
std::unique_ptr<btConvexShape> MakeBulletShape(const RoundedBox& shape);
/// In world space. It asks the surface, which must live whenever the shape is collided with.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ISurface& surface, const Bounds& bounds);

} // namespace underbunk
