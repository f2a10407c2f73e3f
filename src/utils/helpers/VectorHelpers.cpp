/*
 * Stateless vector and rotation arithmetic for directions, surfaces and turns, where degenerate
 * input such as a zero length or a missing heading gets its own answer.
 */
#include "utils/helpers/VectorHelpers.h"

#include "engine/scene/Transform.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

using namespace engine;

Vector3 Normalized(Vector3 vector, float& magnitude) {
    const Vector3 direction = vector.Normalized();
    // Tests the direction, so a vector too short to normalise reports no length either.
    magnitude = direction == Vector3::Zero ? 0 : vector.Length();
    return direction;
}

Vector3 AxisRound(Vector3 vector, const Transform* relativeTo) {
    if (relativeTo) vector = relativeTo->InverseTransformDirection(vector);
    int largest = 0;
    for (int axis = 1; axis < 3; ++axis) {
        // A strict comparison lets the earlier axis win a tie: (2, -2, 1) gives (1, 0, 0).
        if (std::abs(vector[axis]) > std::abs(vector[largest])) largest = axis;
    }
    Vector3 rounded;
    rounded[largest] = vector[largest] > 0 ? 1 : -1;
    return relativeTo ? relativeTo->TransformDirection(rounded) : rounded;
}

Vector3 TangentTo(Vector3 vector, Vector3 normal, Vector3 up) {
    // The inner product points sideways, and crossing the normal with it leads back along the
    // heading. A vector parallel to `up` has no heading and gives zero.
    return PerpendicularTo(normal, PerpendicularTo(vector, up)) * vector.Length();
}

Vector3 RelativeTo(Vector3 vector, const Transform& relativeToThis, bool isPlanar) {
    return RelativeTo(vector, relativeToThis, Vector3::Up, isPlanar);
}

Vector3 RelativeTo(Vector3 vector, const Transform& relativeToThis, Vector3 upAxis, bool isPlanar) {
    Vector3 forward = relativeToThis.Forward();
    if (isPlanar) {
        forward = ProjectOnPlane(forward, upAxis);
        // Facing straight along `upAxis` leaves no heading, so the transform's own up direction
        // supplies one.
        if (IsZero(forward)) forward = ProjectOnPlane(relativeToThis.Up(), upAxis);
    }
    return Quaternion::LookRotation(forward, upAxis) * vector;
}

Quaternion ClampPitch(Quaternion rotation, float minPitchAngle, float maxPitchAngle) {
    if (rotation.w == 0) return rotation;
    // x / w is the tangent of half the pitch: a ratio of 1 means 90 degrees, and a limit of 60
    // turns it into tan(30), about 0.577.
    const float pitch = Clamp(2 * std::atan(rotation.x / rotation.w) * Rad2Deg, minPitchAngle, maxPitchAngle);
    return {std::tan(pitch * Deg2Rad / 2), rotation.y / rotation.w, rotation.z / rotation.w, 1};
}

std::vector<Vector3> PointsOnSphere(int n) {
    constexpr float GoldenAngle = 2.3999631f;
    std::vector<Vector3> points;
    for (int i = 0; i < n; ++i) {
        const float step = 2.0f / n;
        // Takes the middle of each of `n` equal bands, so the poles are never hit: four points lie
        // at -0.75, -0.25, 0.25 and 0.75.
        const float y = step * i - 1 + step / 2;
        const float radius = std::sqrt(1 - y * y);
        points.emplace_back(std::cos(i * GoldenAngle) * radius, y, std::sin(i * GoldenAngle) * radius);
    }
    return points;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
