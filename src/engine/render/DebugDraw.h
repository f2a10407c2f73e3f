#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {

class RenderQueue;

/// Thin lines in the world, for looking into a fault. Each lasts `seconds` of scaled time, and at least this frame.
class DebugDraw {
public:
    static void Line(Vector3 from, Vector3 to, Color color, float seconds = 0);
    static void Arrow(Vector3 from, Vector3 vector, Color color, float seconds = 0);
    static void Circle(Vector3 center, Vector3 normal, float radius, Color color, float seconds = 0);
    static void Sphere(Vector3 center, float radius, Color color, float seconds = 0);
    /// Between the centres of its two ends.
    static void Capsule(Vector3 from, Vector3 to, float radius, Color color, float seconds = 0);
    static void Box(Vector3 center, Vector3 halfExtents, Quaternion rotation, Color color, float seconds = 0);

    static int LineCount();
    static void Submit(RenderQueue& queue);
};

}  // namespace engine
