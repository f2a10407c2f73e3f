#include "engine/physics/CharacterBody.h"

#include <algorithm>

#include "engine/physics/Finite.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

using simulation::Hit;

constexpr float Gap = 0.01f;  ///< m kept to every surface, so that the next sweep starts free
constexpr int MaxSlides = 4;

/// A copy of the capsule that tries a move out.
class Probe {
public:
    Probe(const simulation::Shape& shape, const simulation::Simulation& world, float slopeLimit)
        : _shape(shape),
          _world(world),
          _capsule(shape.Form->Solid(shape.Pose)),
          _leastUp(std::cos(slopeLimit * Deg2Rad)) {}

    Vector3 Position() const { return _capsule.Pose.Position; }

    /// Goes straight until something is in the way, and leaves the rest in `motion`.
    std::optional<Hit> Advance(Vector3& motion) {
        const Vector3 direction = motion.Normalized();
        std::optional<Hit> hit;
        if (direction == Vector3::Zero) return hit;

        _world.Shapes().Sweep(
            _capsule, direction, motion.Length(),
            [&](const simulation::Shape& other) { return _world.Rules.Blocks(other, _shape); },
            [&](const Hit& next) {
                if (Dot(next.Normal, direction) < 0) simulation::KeepNearest(hit)(next);
            });
        const Vector3 travelled = hit ? direction * hit->Distance : motion;
        _capsule.Pose.Position += travelled + (hit ? hit->Normal * Gap : Vector3::Zero);
        motion -= travelled;
        return hit;
    }

    /// Goes on along whatever is in the way. What is too steep to climb counts as an upright wall.
    void Slide(Vector3 motion) {
        for (int i = 0; i < MaxSlides; ++i) {
            const auto hit = Advance(motion);
            if (!hit) return;
            motion = ProjectOnPlane(motion, hit->Normal.y >= _leastUp ? hit->Normal : hit->Normal.WithY(0));
        }
    }

    /// Sinks by at most `depth`, and gives what it lands on.
    std::optional<Hit> Sink(float depth) {
        Vector3 motion = Vector3::Down * depth;
        const auto hit = Advance(motion);
        if (hit) _capsule.Pose.Position -= hit->Normal.WithY(0) * Gap;
        return hit;
    }

    /// The round foot meets the edge of a step at a slant, so the surface just beyond the edge decides.
    bool CanStandOn(const Hit& hit) const {
        bool isLevel = hit.Normal.y >= _leastUp;
        _world.Shapes().Raycast(
            hit.Point - hit.Normal.WithY(0).Normalized() * Gap + Vector3::Up * 2 * Gap, Vector3::Down, 4 * Gap,
            [&](const simulation::Shape& other) { return &other == hit.Target; },
            [&](const Hit& surface) { isLevel |= surface.Normal.y >= _leastUp; });
        return isLevel;
    }

    float FootHeight() const { return _capsule.Bounds().Low.y; }
    void Return(Vector3 position) { _capsule.Pose.Position = position; }

private:
    const simulation::Shape& _shape;
    const simulation::Simulation& _world;
    simulation::Convex _capsule;
    float _leastUp;
};

/// Lifts the probe over a step, moves it, and sets it down again. Says whether that ended well.
bool TryStep(Probe& probe, Vector3 level, float stepHeight) {
    const float floor = probe.FootHeight();
    Vector3 lift = Vector3::Up * stepHeight;
    probe.Advance(lift);
    const float lifted = probe.FootHeight() - floor;
    probe.Slide(level);
    const auto landing = probe.Sink(lifted);
    return !landing || (probe.CanStandOn(*landing) && landing->Point.y <= floor + stepHeight);
}

}  // namespace

CharacterBody::CharacterBody() {
    _shape->IsWalker = true;
}

void CharacterBody::Move(Vector3 motion) {
    const simulation::Shape* shape = Current();
    if (!shape || !AcceptFinite(*this, motion, "motion")) return;

    Probe probe(*shape, Service<PhysicsSystem>().Current(), SlopeLimit);
    const Vector3 start = probe.Position();
    if (!_isGrounded || !TryStep(probe, motion.WithY(0), StepHeight)) {
        probe.Return(start);
        probe.Slide(motion.WithY(0));
    }

    if (motion.y > 0) {
        probe.Slide(Vector3::Up * motion.y);
        _isGrounded = false;
    } else {
        // Reaching further while grounded keeps the feet on a way down.
        const Vector3 before = probe.Position();
        const auto landing = probe.Sink(2 * Gap - motion.y + (_isGrounded ? StepHeight : 0));
        _isGrounded = landing && probe.CanStandOn(*landing);
        if (!_isGrounded) {
            probe.Return(before);
            Vector3 fall = Vector3::Up * motion.y;
            if (const auto slope = probe.Advance(fall)) probe.Advance(fall = ProjectOnPlane(fall, slope->Normal));
        }
    }
    GetTransform().SetPosition(GetTransform().Position() + probe.Position() - start);
}

bool CharacterBody::Walk(Vector3 velocity) {
    _fallSpeed = (_isGrounded ? 0 : _fallSpeed) - Service<PhysicsSystem>().Current().Gravity.y * Time::Delta();
    Move(velocity.WithY(-_fallSpeed) * Time::Delta());
    return _isGrounded;
}

void CharacterBody::Describe(Type<CharacterBody>& type) {
    type.Extends<CapsuleCollider>();
    type.Field("StepHeight", &CharacterBody::StepHeight, ranges::Sizes);
    type.Field("SlopeLimit", &CharacterBody::SlopeLimit, {0, 90});
}

ENGINE_REGISTER(CharacterBody);

}  // namespace engine
