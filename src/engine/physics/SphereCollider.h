#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball. It takes the largest of its object's scales.
class SphereCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { SetDimension(_center, center); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { SetDimension(_radius, radius); }

    static void Describe(Type<SphereCollider>& type);

private:
    std::unique_ptr<simulation::Geometry> BuildGeometry(Vector3 scale, bool isDynamic) const override;

    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace engine
