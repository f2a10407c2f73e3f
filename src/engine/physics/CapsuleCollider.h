#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A cylinder with round ends, along one of its object's axes.
class CapsuleCollider : public Collider {
public:
    ENGINE_NESTED_ENUM(Axis, X, Y, Z);

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { SetDimension(_center, center); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { SetDimension(_radius, radius); }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { SetDimension(_height, height); }
    Axis Direction() const { return _direction; }

    static void Describe(Type<CapsuleCollider>& type);

private:
    std::unique_ptr<simulation::Geometry> BuildGeometry(Vector3 scale, bool isDynamic) const override;

    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2;
    Axis _direction = Axis::Y;
};

}  // namespace engine
