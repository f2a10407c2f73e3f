#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/simulation/Frame.h"

// Bullet never asks which hand its axes have, so values pass unchanged.
namespace engine::simulation {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Frame& frame) {
    const Quaternion& q = frame.Rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(frame.Position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace engine::simulation
