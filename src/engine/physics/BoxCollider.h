/*
 * Keeps a centre and a full size, both unscaled. The setters go through SetDimension, which
 * refuses values that are not finite and has the form rebuilt, and BuildGeometry applies the
 * scale.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { SetDimension(_center, center); }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { SetDimension(_size, size); }

    static void Describe(Type<BoxCollider>& type);

private:
    std::unique_ptr<simulation::Geometry> BuildGeometry(Vector3 scale, bool isDynamic) const override;

    Vector3 _center;
    Vector3 _size = Vector3::One;
};

}  // namespace engine
