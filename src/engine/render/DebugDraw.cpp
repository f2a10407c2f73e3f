/*
 * Collects coloured world-space lines in one shared service and turns them into strips that face
 * the eye when a queue is filled. The shapes break down into calls of `Line`, which alone adds to
 * the list. The input phase drops lines whose time is up, while `Submit` only reads, so several
 * queues can show the same lines.
 */
#include "engine/render/DebugDraw.h"

#include "engine/Core.h"
#include "engine/core/Phase.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Strip.h"

namespace engine {
namespace {

// A full list takes no more until an input phase has cleared some, so a shape begun near the limit
// may show only in part.
constexpr size_t MostLines = 20000;
constexpr int CircleSides = 24;
constexpr float WidthPerMetre = 0.003f;  // about two pixels

struct DebugLine {
    Vector3 From;
    Vector3 To;
    Color Tint;
    // In the time of `Time::Now()`. A line given 0 seconds ends at the moment it is made, yet
    // stays listed until the next input phase sweeps it.
    double End = 0;
};

struct DebugLines : Lifeline {
    std::vector<DebugLine> Lines;

    DebugLines() {
        OnPhase(Phase::Input).Add({AsOwner(), [this] {
                                       std::erase_if(Lines,
                                                     [](const DebugLine& line) { return line.End <= Time::Now(); });
                                   }});
    }
};

}  // namespace

void DebugDraw::Line(Vector3 from, Vector3 to, Color color, float seconds) {
    std::vector<DebugLine>& lines = Service<DebugLines>().Lines;
    if (lines.size() < MostLines) lines.push_back({from, to, color, Time::Now() + seconds});
}

void DebugDraw::Arrow(Vector3 from, Vector3 vector, Color color, float seconds) {
    const Vector3 tip = from + vector;
    const Quaternion facing = Quaternion::LookRotation(vector);
    // A quarter of the length, up to 0.5: an arrow 1 long gets a head of 0.25, one 10 long a head
    // of 0.5.
    const float head = std::min(vector.Length() / 4, 0.5f);
    Line(from, tip, color, seconds);
    for (const Vector3 side : {Vector3::Left, Vector3::Right, Vector3::Up, Vector3::Down})
        Line(tip, tip + facing * (side * 0.4f + Vector3::Back) * head, color, seconds);
}

void DebugDraw::Circle(Vector3 center, Vector3 normal, float radius, Color color, float seconds) {
    const Quaternion facing = Quaternion::LookRotation(normal);
    const auto point = [&](int side) {
        const float angle = 2 * Pi * side / CircleSides;
        return center + facing * Vector3(std::cos(angle), std::sin(angle), 0) * radius;
    };
    // The last side ends at point 24, a full turn, which closes the ring on point 0.
    for (int side = 0; side < CircleSides; ++side) Line(point(side), point(side + 1), color, seconds);
}

void DebugDraw::Sphere(Vector3 center, float radius, Color color, float seconds) {
    for (const Vector3 axis : {Vector3::Right, Vector3::Up, Vector3::Forward})
        Circle(center, axis, radius, color, seconds);
}

void DebugDraw::Capsule(Vector3 from, Vector3 to, float radius, Color color, float seconds) {
    Sphere(from, radius, color, seconds);
    Sphere(to, radius, color, seconds);
    const Quaternion facing = Quaternion::LookRotation(to - from);
    for (const Vector3 side : {Vector3::Left, Vector3::Right, Vector3::Up, Vector3::Down})
        Line(from + facing * side * radius, to + facing * side * radius, color, seconds);
}

void DebugDraw::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation, Color color, float seconds) {
    const auto corner = [&](int bits) {
        // Bits 1, 2 and 4 pick the positive side on x, y and z: corner 5 is (1, -1, 1).
        const Vector3 signs(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
        return center + rotation * Scale(signs, halfExtents);
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Drawn only from the end whose bit is clear, so that each of the 12 edges comes once:
            // corner 0 starts three, corner 7 none.
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color, seconds);
        }
    }
}

int DebugDraw::LineCount() {
    return static_cast<int>(Service<DebugLines>().Lines.size());
}

void DebugDraw::Submit(RenderQueue& queue) {
    TriangleList list;
    for (const DebugLine& line : Service<DebugLines>().Lines) {
        const auto end = [&](Vector3 position) {
            const Vector3 toEye = queue.EyePosition() - position;
            // The width grows with the distance, which keeps a line equally thin on screen: 0.03
            // at 10 m, 0.3 at 100 m.
            return StripPoint{position, toEye, toEye.Length() * WidthPerMetre, line.Tint};
        };
        AddStrip(list, std::array{end(line.From), end(line.To)});
    }
    queue.Add(list, Matrix4::Identity, {.OnSurface = true});
}

}  // namespace engine
