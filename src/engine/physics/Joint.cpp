/*
 * Ties two bodies, or a body and the world, through one simulation link that the joint owns for
 * its whole life. Enabling finds the body beside the joint, lists the joint with the physics
 * system and captures the zero; the setters capture it anew. Before each step the system calls
 * Prepare, which refills the link from the public fields and adds it to the simulation or takes it
 * out.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Finite.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

using simulation::Frame;

constexpr int JointOrder = -980;

/// The rotation that takes x to `axis`, and y as near to `secondary` as it can.
Quaternion AxesToRotation(Vector3 axis, Vector3 secondary) {
    const Vector3 x = axis.Normalized() == Vector3::Zero ? Vector3::Right : axis.Normalized();
    Vector3 z = Cross(x, secondary).Normalized();
    // The cross product vanishes when the secondary axis is zero or parallel to x, so a world axis
    // well away from x stands in. For x = (1, 0, 0) that is Up, which gives z = (0, 0, 1).
    if (z == Vector3::Zero) z = Cross(x, std::abs(x.x) < 0.9f ? Vector3::Right : Vector3::Up).Normalized();
    return Quaternion::LookRotation(z, Cross(z, x));
}

bool IsUsable(const simulation::Link::Freedom& freedom) {
    // Limits may be infinite, but a NaN in either fails the comparison. One sum tests the other
    // values together, since an infinite or NaN term never leaves a finite sum.
    return freedom.Low <= freedom.High &&
           std::isfinite(freedom.Bounciness + freedom.Spring + freedom.Damper + freedom.Target);
}

bool IsUsable(const simulation::Link& link) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!IsUsable(link.Linear[axis]) || !IsUsable(link.Angular[axis])) return false;
    }
    return link.OwnFrame.IsFinite() && link.ConnectedFrame.IsFinite() &&
           std::isfinite(link.LimitSpring + link.LimitDamper + link.MassScale + link.ConnectedMassScale);
}

}  // namespace

Joint::Joint() : _link(std::make_unique<simulation::Link>()) {}

Joint::~Joint() = default;

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    _connectedBody = body;
    CaptureZero();
}

void Joint::SetAnchor(Vector3 anchor) {
    SetVector(_anchor, anchor);
}

void Joint::SetConnectedAnchor(Vector3 anchor) {
    if (!AcceptFinite(*this, anchor, "anchor")) return;
    _connectedAnchor = anchor;
    CaptureZero();
}

void Joint::SetAxis(Vector3 axis) {
    SetVector(_axis, axis);
}

void Joint::SetSecondaryAxis(Vector3 axis) {
    SetVector(_secondaryAxis, axis);
}

void Joint::Describe(Type<Joint>& type) {
    type.ExecutionOrder(JointOrder);
    type.Field("ConnectedBody", &Joint::_connectedBody);
    type.Field("Anchor", &Joint::_anchor, ranges::Offsets);
    type.Field("ConnectedAnchor", &Joint::_connectedAnchor, ranges::Positions);
    // Directions, whose lengths do not count.
    type.Field("Axis", &Joint::_axis, ranges::Default);
    type.Field("SecondaryAxis", &Joint::_secondaryAxis, ranges::Default);
    type.Field("BreakForce", &Joint::BreakForce, ranges::Thresholds);
    type.Field("BreakTorque", &Joint::BreakTorque, ranges::Thresholds);
    type.Field("EnableCollision", &Joint::EnableCollision);
    type.Field("IsExact", &Joint::IsExact);
    type.Field("MassScale", &Joint::MassScale, ranges::Factors);
    type.Field("ConnectedMassScale", &Joint::ConnectedMassScale, ranges::Factors);
}

void Joint::Enabled() {
    _ownBody = Find<RigidBody>();
    // The joint stays off the system's list, and the setters only store their values, because
    // CaptureZero returns without an own body.
    if (!_ownBody) return Log::Error("{} on '{}' needs a RigidBody beside it", GetType().Name(), ObjectName());
    Service<PhysicsSystem>()._joints.push_back(this);
    CaptureZero();
}

void Joint::Disabled() {
    PhysicsSystem& system = Service<PhysicsSystem>();
    std::erase(system._joints, this);
    system._simulation.Remove(*_link);
    _ownBody = nullptr;
}

void Joint::SetVector(Vector3& setting, Vector3 value) {
    if (!AcceptFinite(*this, value, "anchor or axis")) return;
    setting = value;
    CaptureZero();
}

void Joint::CaptureZero() {
    if (!_ownBody) return;
    Service<PhysicsSystem>()._simulation.Remove(*_link);
    // Remembered from the capture, because a connected body that is destroyed later also leaves an
    // empty reference. Prepare then lets go instead of pinning the own body to the world.
    _holdsWorld = !_connectedBody;

    _link->OwnFrame = {Scale(_anchor, GetTransform().WorldScale()), AxesToRotation(_axis, _secondaryAxis)};
    const Frame inWorld = Frame{_ownBody->Position(), _ownBody->Rotation()} * _link->OwnFrame;
    const Frame connected = _holdsWorld ? Frame() : Frame{_connectedBody->Position(), _connectedBody->Rotation()};
    // Both frames name the same pose in the world at this moment, which makes it the zero. With
    // the own frame at x = 5 and an unrotated connected body at x = 2, the connected frame lies at
    // x = 3.
    _link->ConnectedFrame = connected.ToLocal(inWorld);
    // A set anchor replaces the position only; the rotation stays as captured.
    if (_connectedAnchor) {
        const Vector3 scale = _holdsWorld ? Vector3::One : _connectedBody->GetTransform().WorldScale();
        _link->ConnectedFrame.Position = Scale(*_connectedAnchor, scale);
    }
}

void Joint::Prepare() {
    simulation::Link& link = *_link;
    // Locks all axes again, since Configure writes only those it frees and a limit or spring
    // switched off would otherwise linger.
    link.Linear = link.Angular = {};
    link.IsExact = IsExact;
    link.MassScale = MassScale;
    link.ConnectedMassScale = ConnectedMassScale;
    Configure(link);

    const auto works = [](const Ref<RigidBody>& body) { return body && body->_isSimulated; };
    const bool isUsable = IsUsable(link);
    // Refused once when the settings turn unusable, not at every step; usable ones in between arm
    // it again.
    if (!isUsable && !_isRefused) RefuseValue(*this, "setting");
    _isRefused = !isUsable;
    const bool holds =
        isUsable && works(_ownBody) && (_holdsWorld || works(_connectedBody)) && _ownBody != _connectedBody;

    simulation::Simulation& simulation = Service<PhysicsSystem>()._simulation;
    // The link holds the opposite of EnableCollision from when it was added, so equal values mean
    // that the flag has changed since. The link is then taken out and added again below with the
    // new one.
    if (!holds || link.KeepsApart == EnableCollision) simulation.Remove(link);
    if (holds && !link.Own) {
        simulation.Add(link, *_ownBody->_body, _holdsWorld ? nullptr : _connectedBody->_body.get(), !EnableCollision);
    }
}

ENGINE_REGISTER(Joint);
ENGINE_REGISTER(FixedJoint);

}  // namespace engine
