/*
 * Stores a pose relative to the parent and derives the world pose from it when needed. The setters
 * for world values convert into the parent's space and end, like the local ones, in SetLocal,
 * which marks the transform and all below it stale. Refresh then combines the parent's world pose
 * with the local one. Changes of parent and the lists of siblings go through the World.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// An axis that was scaled to nothing stays at nothing.
Vector3 Unscale(Vector3 vector, Vector3 scale) {
    // Dividing 6 by a scale of 2 gives 3, but by 0 gives 0 rather than an infinity that SetLocal
    // would refuse.
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

bool IsFindable(const Transform& transform, std::string_view name) {
    return transform.ObjectName() == name && !transform.IsDoomed();
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    type.Property("Position", &Transform::Position, &Transform::SetPosition);
    type.Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
    type.Property("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.Property("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale);
    type.Notation("Scale", [](Transform& transform, const Node& node, Reader& reader) {
        // A template's parameter reaches a scale through this notation, with the same range as the `scale` key.
        Vector3 scale = transform.LocalScale();
        ReadWithin(scale, node, reader, ranges::Scales);
        transform.SetLocalScale(scale);
    });
    type.Operation("SetSiblingIndex", &Transform::SetSiblingIndex);
}
ENGINE_REGISTER(Transform);

void Transform::SetLocalPosition(Vector3 position) {
    SetLocal({position, _local.Rotation, _local.Scale});
}

void Transform::SetLocalRotation(Quaternion rotation) {
    SetLocalPose(_local.Position, rotation);
}

void Transform::SetLocalScale(Vector3 scale) {
    SetLocal({_local.Position, _local.Rotation, scale});
}

void Transform::SetLocalPose(Vector3 position, Quaternion rotation) {
    // Products of rotations drift from unit length; one that has not is stored bit for bit.
    constexpr float Drift = 1e-5f;
    // The dot product is the squared length: a length of 1.001 gives about 1.002, which is over
    // the limit, so the rotation is normalized. One that is not finite goes on unchanged for
    // SetLocal to refuse.
    const bool drifted = rotation.IsFinite() && std::abs(Dot(rotation, rotation) - 1) > Drift;
    SetLocal({position, drifted ? rotation.Normalized() : rotation, _local.Scale});
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // Refresh multiplies parent by local, so the parent's inverse goes on the left. With a parent
    // turned 90 degrees and 120 wanted about the same axis, the local turn is 30.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPose(Vector3 position, Quaternion rotation) {
    if (!_parent) return SetLocalPose(position, rotation);
    // Position and rotation go in together, so the change counts as one and no half-moved pose can
    // be seen.
    SetLocalPose(_parent->InverseTransformPoint(position), _parent->Rotation().Inverse() * rotation);
}

void Transform::SetLocal(const Pose& pose) {
    // One bad component refuses the whole pose and keeps the old one, before it can spread to the
    // children through Refresh.
    if (!pose.Position.IsFinite() || !pose.Rotation.IsFinite() || !pose.Scale.IsFinite()) {
        return Log::Error("refused a pose that is not finite for '{}'", ObjectName());
    }
    _local = pose;
    ++_localRevision;
    MarkStale();
}

// Stopping early is sound because Refresh takes the parent's world pose before a child becomes
// fresh. It also means that watchers hear of the first change after a refresh, not of each one:
// several sets in a row with no refresh between them notify once.
void Transform::MarkStale() {
    // All below a stale transform are stale already.
    if (std::exchange(_stale, true)) return;
    for (TransformWatcher* watcher : _watchers) watcher->TransformMoved();
    for (Transform* child : _children) child->MarkStale();
}

void Transform::Refresh() const {
    if (_parent) {
        const Pose& above = _parent->InWorld();
        // The local position is scaled, then turned, then moved. Under an unturned parent at x =
        // 10 with scale 2, a local x of 3 lands at 10 + 2 * 3 = 16.
        _world.Position = above.Position + above.Rotation * Scale(above.Scale, _local.Position);
        _world.Rotation = above.Rotation * _local.Rotation;
        _world.Scale = Scale(above.Scale, _local.Scale);
    } else {
        _world = _local;
    }
    _stale = false;
    ++_revision;
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    // From its own position there is no direction to look in, so the rotation stays as it is.
    if (point != Position()) SetRotation(Quaternion::LookRotation(point - Position(), up));
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return Position() + TransformVector(point);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return Rotation() * Scale(WorldScale(), vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    // The rotation is undone before the scale, the reverse of the order in TransformVector.
    return Unscale(InverseTransformDirection(vector), WorldScale());
}

Matrix4 Transform::LocalToWorld() const {
    const Pose& pose = InWorld();
    return Matrix4::FromTRS(pose.Position, pose.Rotation, pose.Scale);
}

// Only the address is kept, so a watcher has to be removed before its life ends, or MarkStale
// would call a dead object.
void Transform::AddWatcher(TransformWatcher& watcher) {
    _watchers.push_back(&watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    std::erase(_watchers, &watcher);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent.Get() == _parent || World::IsDying(GetSceneObject())) return;
    // IsWithin counts the transform itself, so this also refuses making it its own parent. A loop
    // in the hierarchy would leave Root and IsWithin recursing without end.
    if (parent && parent->IsWithin(*this)) return Log::Error("'{}' cannot be put below itself", ObjectName());

    // The pose is right before any hook hears of the move.
    if (keep == Keep::WorldPose) {
        // The world pose has to be read while the old parent still applies. It becomes the local
        // pose at the top level, or is converted for the new parent: world x = 16 under an
        // unturned parent at x = 10 with scale 2 becomes 3.
        _local = InWorld();
        if (parent) {
            _local = {parent->InverseTransformPoint(_local.Position), parent->Rotation().Inverse() * _local.Rotation,
                      Unscale(_local.Scale, parent->WorldScale())};
        }
        MarkStale();
    }
    Service<World>().Reparent(*this, parent.Get());
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Transform> Transform::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : _children) {
        // Without a slash the substring is the whole path. With one, the first child that matches
        // the part before it decides: the search does not go on to a later child of the same name
        // if the rest of the path fails there.
        if (!IsFindable(*child, path.substr(0, slash))) continue;
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    std::vector<Transform*> queue = _children;
    // The queue grows while it is walked, hence an index rather than iterators, which an insertion
    // could invalidate. Parents go in before their children, so the match nearest to this
    // transform wins.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        Transform* next = queue[index];
        if (IsFindable(*next, name)) return next;
        queue.insert(queue.end(), next->_children.begin(), next->_children.end());
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>* siblings = Service<World>().SiblingsOf(*this);
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* siblings = Service<World>().SiblingsOf(*this);
    if (!siblings) return;
    std::erase(*siblings, this);
    // The index is clamped after the transform has left the list, so it counts the others only.
    // Moving A in A, B, C to index 5 clamps to 2 and gives B, C, A; a negative index puts it
    // first.
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
    if (_parent) ++_parent->_childrenRevision;
}

}  // namespace engine
