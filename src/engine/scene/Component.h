#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Stream.h"
#include "engine/scene/SceneMember.h"

namespace engine {

class Collider;
struct Collision;

enum class DestroyReason { Requested, SceneUnload, Quit };

/// A piece of behaviour or data on a scene object. Its constructor and destructor touch nothing outside it: the work
/// belongs in the hooks. An exception in a hook is logged and ends only that call. One in `Created` or `Started` leaves
/// the component half made: from then on it gets no hook but `Disabled` (when it was enabled) and `Destroyed`, which
/// can free what it did make.
class Component : public SceneMember {
public:
    /// The scene object's name.
    const std::string& ObjectName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from the `Enabled` hook until the `Disabled` hook.
    bool IsActiveAndEnabled() const { return _live; }
    /// The content file and line that last gave it fields, as "file:line"; null for one added by code.
    const std::string* DeclaredAt() const { return _declaredAt.get(); }

    /// Runs the first step now. The routine ends with this component, or when its object is deactivated; disabling the
    /// component does not end it. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls back at every such moment while the object is active, until cancelled or this component is destroyed.
    Subscription Subscribe(Stream stream, std::function<void()> function);

    static void Describe(Type<Component>& type);

protected:
    /// Once, when the object is first active, even if the component is disabled. Its fields are set. Among components
    /// of one execution order that arrive together, all are created before any is enabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first step hook, and after all that arrived with it are enabled.
    virtual void Started() {}

    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    virtual void LateFrameStep() {}

    virtual void Disabled() {}
    /// After `Disabled`, and only if `Created` ran. All that is destroyed with it can still be reached.
    virtual void Destroyed() {}
    /// Why the present `Disabled` or `Destroyed` call of a destruction is being made.
    static DestroyReason WhyDestroyed();

    /// The object, or one above it, has a new parent.
    virtual void ParentChanged() {}

    // On every created component of an active object, enabled or not:
    virtual void FocusChanged(bool focused) {}
    virtual void PauseChanged(bool paused) {}
    virtual void Quitting() {}

    virtual void CollisionEntered(const Collision& collision) {}
    virtual void CollisionStayed(const Collision& collision) {}
    virtual void CollisionExited(const Collision& collision) {}
    virtual void TriggerEntered(Collider& other) {}
    virtual void TriggerStayed(Collider& other) {}
    virtual void TriggerExited(Collider& other) {}
    virtual void JointBroke(float force) {}

private:
    friend class ContactDispatcher;
    friend class HookLists;
    friend class TemplateBuilder;
    friend class World;

    std::shared_ptr<const std::string> _declaredAt;  ///< shared by every copy of a template

    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _broken = false;  ///< its creation or start failed, so it is half made and takes no steps
    bool _live = false;
    bool _finished = false;  ///< its destruction has begun: no hook but the last two runs again
    unsigned _enableCount = 0;
};

}  // namespace engine
