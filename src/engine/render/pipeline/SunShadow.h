#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"

namespace engine {

/// The patch of the world, just ahead of a camera, that one shadow map covers.
class SunShadow {
public:
    SunShadow(Vector3 eye, Vector3 forward, Vector3 toSun, float radius, int mapSize);

    const Matrix4& ViewProjection() const { return _viewProjection; }
    /// From the world to the map's coordinates and depth, all in 0..1.
    Matrix4 WorldToMap() const;
    /// Metres across one texel.
    float TexelSize() const { return _texelSize; }
    int MapSize() const { return _mapSize; }

    /// Whether anything within these bounds can cast a shadow into the map or receive one from it.
    bool Covers(const Bounds& bounds) const;
    /// The space that these bounds can darken.
    Bounds ShadeOf(const Bounds& bounds) const;

private:
    Vector3 _toSun;
    float _radius;
    float _texelSize;
    int _mapSize;
    Matrix4 _view;
    Matrix4 _viewProjection;
};

}  // namespace engine
