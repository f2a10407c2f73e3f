/*
 * Keeps a collider's simulated shape in step with its scene object, lazily. Setters, moves and
 * changes of parent or layer only set flags and put the collider on the physics system's stale
 * list; Refresh later rebuilds the form if needed, then enters the shape afresh or merely shifts
 * it. Queries go through Current, which brings the system up to date first and gives null while
 * the collider takes no part.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Finite.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr int ColliderOrder = -990;

}  // namespace

Collider::Collider() : _shape(std::make_unique<simulation::Shape>()) {
    _shape->Owner = this;
    _shape->Id = static_cast<uint32_t>(InstanceId());
}

Collider::~Collider() = default;

Ref<RigidBody> Collider::Body() const {
    // The carrier is only right once the shape has entered with its present settings; until then
    // the body is looked up from the transform.
    if (_isSimulated && !_needsEntry) return _shape->Carrier ? _shape->Carrier->Owner : nullptr;
    return RigidBody::Carrying(GetTransform());
}

void Collider::SetTrigger(bool trigger) {
    // While the collider is off, storing the flag is enough, since Refresh copies it to the shape
    // on entry.
    if (std::exchange(_isTrigger, trigger) == trigger || !_isSimulated) return;
    // A contact cannot turn into an overlap halfway.
    Service<PhysicsSystem>()._simulation.Remove(*_shape);
    Invalidate();
}

void Collider::SetFriction(float friction) {
    if (AcceptFinite(*this, friction, "friction")) _shape->Friction = _friction = friction;
}

void Collider::SetBounciness(float bounciness) {
    if (AcceptFinite(*this, bounciness, "bounciness")) _shape->Bounciness = _bounciness = bounciness;
}

void Collider::SetWall(bool wall) {
    _shape->IsWall = _isWall = wall;
}

Bounds Collider::WorldBounds() const {
    const simulation::Shape* shape = Current();
    return shape ? Bounds::FromMinMax(shape->Bounds.Low, shape->Bounds.High) : Bounds{GetTransform().Position()};
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    const simulation::Shape* shape = Current();
    if (!shape || !point.IsFinite()) return point;
    const Vector3 local = shape->Pose.ToLocal(point);
    const Vector3 closest = shape->Form->ClosestPoint(local);
    // Handing back the given point when it is inside spares it the rounding of a trip to local
    // space and back.
    return closest == local ? point : shape->Pose * closest;
}

std::vector<Vector3> Collider::Triangulate() const {
    std::vector<Vector3> corners;
    if (const simulation::Shape* shape = Current()) {
        shape->Form->ForEachTriangle([&](const simulation::Triangle& triangle) {
            for (const Vector3 corner : triangle.Corners) corners.push_back(shape->Pose * corner);
        });
    }
    return corners;
}

void Collider::Describe(Type<Collider>& type) {
    type.ExecutionOrder(ColliderOrder);
    type.Field("IsTrigger", &Collider::_isTrigger);
    type.Field("Friction", &Collider::_friction, ranges::Factors);
    // The share of its closing speed that a contact gives back: more would add speed at every bounce.
    type.Field("Bounciness", &Collider::_bounciness, ranges::Shares);
    type.Field("IsWall", &Collider::_isWall);
    type.Operation("SetTrigger", &Collider::SetTrigger);
}

void Collider::Reshape() {
    _needsGeometry = true;
    Invalidate();
}

void Collider::SetDimension(float& dimension, float value) {
    // The check comes first, so a refused value is never stored, and an equal one causes no
    // rebuild.
    if (AcceptFinite(*this, value, "size") && std::exchange(dimension, value) != value) Reshape();
}

void Collider::SetDimension(Vector3& dimension, Vector3 value) {
    if (AcceptFinite(*this, value, "size") && std::exchange(dimension, value) != value) Reshape();
}

const simulation::Shape* Collider::Current() const {
    if (!_isSimulated) return nullptr;
    Service<PhysicsSystem>().Current();
    // An enabled collider can still have no leaf, so callers must expect null even then.
    return _shape->Leaf ? _shape.get() : nullptr;
}

void Collider::Created() {
    GetSceneObject().LayerChanged.Add({this, &Collider::Invalidate});
}

void Collider::Enabled() {
    _isSimulated = true;
    ++_timesEnabled;
    GetTransform().AddWatcher(*this);
    Invalidate();
}

void Collider::Disabled() {
    PhysicsSystem& system = Service<PhysicsSystem>();
    _isSimulated = false;
    GetTransform().RemoveWatcher(*this);
    // Leaving the list here keeps it from holding a pointer to a collider that is off or about to
    // be destroyed.
    if (std::exchange(_isStale, false)) std::erase(system._staleColliders, this);
    system._simulation.Remove(*_shape);
}

void Collider::Destroyed() {
    if (auto* system = FindService<PhysicsSystem>()) system->_simulation.Rules.Forget(*_shape);
}

void Collider::ParentChanged() {
    Invalidate();
}

void Collider::TransformMoved() {
    // The flag guards the list: however often the object moves before the next Refresh, the
    // collider is listed once.
    if (!std::exchange(_isStale, true)) Service<PhysicsSystem>()._staleColliders.push_back(this);
}

void Collider::Invalidate() {
    // The flag is set even while the collider is off, but it is listed only while it is on.
    // Enabled invalidates again.
    _needsEntry = true;
    if (_isSimulated) TransformMoved();
}

void Collider::Refresh() {
    _isStale = false;
    simulation::Simulation& simulation = Service<PhysicsSystem>()._simulation;
    const Transform& transform = GetTransform();
    const RigidBody* body = Body().Get();
    RebuildIfNeeded(body);
    // _needsEntry stays set here, so the shape enters in full as soon as it has a form.
    if (!_shape->Form) return;

    const simulation::Frame offset =
        body ? body->Locate(transform) : simulation::Frame{transform.Position(), transform.Rotation()};
    const bool shifted = std::exchange(_shape->Offset, offset) != offset;
    if (std::exchange(_needsEntry, false)) {
        _shape->Layer = GetSceneObject().Layer();
        _shape->IsTrigger = _isTrigger;
        // Content writes the fields directly, past the setters, so they are checked here. A
        // refused value leaves the shape with the one it had.
        SetFriction(_friction);
        SetBounciness(_bounciness);
        SetWall(_isWall);
        simulation.Enter(*_shape, body ? body->_body.get() : nullptr);
    } else if (shifted) {
        simulation.Shift(*_shape);
    }
}

void Collider::RebuildIfNeeded(const RigidBody* body) {
    const Vector3 scale = GetTransform().WorldScale();
    const bool isDynamic = body && !body->IsKinematic();
    // A change between kinematic and dynamic also forces a rebuild, because BuildGeometry may give
    // another form for each.
    if (!_needsGeometry && Approximately(scale, _builtScale) && isDynamic == _builtDynamic) return;
    _needsGeometry = false;
    // A new form needs a fresh entry; a shift alone would not do.
    _needsEntry = true;
    _builtScale = scale;
    _builtDynamic = isDynamic;

    auto geometry = BuildGeometry(scale, isDynamic);
    // A form larger than the world could be placed nowhere in it.
    if (geometry && !geometry->Bounds().IsInWorld()) {
        RefuseValue(*this, "size");
        geometry.reset();
    }
    // Without a form the shape has to leave the simulation, and it does so before the old form is
    // freed. A replaced form is entered again by Refresh instead.
    if (!geometry) Service<PhysicsSystem>()._simulation.Remove(*_shape);
    _shape->Form = std::move(geometry);
}

ENGINE_REGISTER(Collider);

}  // namespace engine
