#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

/// Which pose stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Hears that a transform's world pose went stale, so that things which rarely move cost nothing while they rest.
class TransformWatcher {
public:
    /// Comes once, and again only after the world pose has been read. Just take note: the hierarchy is in mid-change.
    virtual void TransformMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

/// A scene object's pose and its place in the hierarchy. Scales multiply axis by axis, so there is never any shear.
/// A pose that is not finite is refused with an error line.
class Transform : public Component {
public:
    const Vector3& LocalPosition() const { return _local.Position; }
    const Quaternion& LocalRotation() const { return _local.Rotation; }
    const Vector3& LocalScale() const { return _local.Scale; }
    Vector3 LocalEulerAngles() const { return _local.Rotation.Euler(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::FromEuler(degrees)); }
    void SetLocalPose(Vector3 position, Quaternion rotation);

    Vector3 Position() const { return InWorld().Position; }
    Quaternion Rotation() const { return InWorld().Rotation; }
    Vector3 WorldScale() const { return InWorld().Scale; }
    Vector3 EulerAngles() const { return Rotation().Euler(); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }

    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(_local.Rotation * Quaternion::FromEuler(degrees)); }
    void LookAt(Vector3 point, Vector3 up = Vector3::Up);

    // From local to world space and back. Points and vectors take the scale, directions do not.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    Matrix4 LocalToWorld() const;

    /// Changes whenever the world pose may have changed, also through a parent.
    std::uint32_t Revision() const {
        InWorld();
        return _revision;
    }
    /// Changes whenever the local pose or the parent is written.
    std::uint32_t LocalRevision() const { return _localRevision; }
    /// Changes whenever a direct child comes, goes, moves among its siblings or is switched on or off.
    std::uint32_t ChildrenRevision() const { return _childrenRevision; }

    /// A watcher is removed before it dies.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

    Ref<Transform> Parent() const { return _parent; }
    /// None moves it to the top level. A parent that lies below this object is refused with an error line.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    Transform& Root();
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Transform& ancestor) const;

    /// Children count until the frame of their destruction ends.
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    Transform& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A copy, which stays valid while the loop changes the hierarchy.
    std::vector<Ref<Transform>> Children() const { return {_children.begin(), _children.end()}; }
    /// No copy, for walks that change nothing.
    std::span<Transform* const> ChildrenView() const { return _children; }
    /// A child by name, or one further down by "Child/Grandchild".
    Ref<Transform> FindChild(std::string_view path) const;
    /// The nearest object of that name at any depth below.
    Ref<Transform> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);

    static void Describe(Type<Transform>& type);

private:
    friend class World;

    struct Pose {
        Vector3 Position{0, 0, 0};
        Quaternion Rotation;
        Vector3 Scale{1, 1, 1};
    };

    const Pose& InWorld() const {
        if (_stale) Refresh();
        return _world;
    }
    void Refresh() const;
    void SetLocal(const Pose& pose);
    void MarkStale();

    Pose _local;
    mutable Pose _world;
    mutable bool _stale = true;
    mutable std::uint32_t _revision = 0;
    std::uint32_t _localRevision = 0;
    std::uint32_t _childrenRevision = 0;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::vector<TransformWatcher*> _watchers;
};

}  // namespace engine
