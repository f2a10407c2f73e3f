/*
 * Lifts 2D vectors to z = 0 and reuses the 3D functions, so both share the same edge cases.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Vector3.h"

namespace engine {

Vector2 ClampLength(Vector2 vector, float maxLength) {
    return ClampLength(Vector3(vector), maxLength).XY();
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return MoveTowards(Vector3(current), Vector3(target), maxDistance).XY();
}

float Angle(Vector2 from, Vector2 to) {
    return Angle(Vector3(from), Vector3(to));
}

float SignedAngle(Vector2 from, Vector2 to) {
    // Opposite vectors have a zero cross product and give +180.
    return Angle(from, to) * Sign(Cross(from, to));
}

}  // namespace engine
