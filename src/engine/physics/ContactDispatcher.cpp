/*
 * Turns one contact event into hook calls on both colliders' objects and, where they differ, on
 * their bodies' objects. Dispatch checks that both colliders are still on, DispatchSide picks the
 * hook by trigger and stage, and ForEachListener walks the components of one object. Joint breaks
 * use the same walk, for a single object.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/physics/Collision.h"
#include "engine/physics/simulation/ContactEvent.h"

namespace engine {
namespace {

Collision SeenFrom(const simulation::ContactEvent& event, int side) {
    // The event is stored as side 0 sees it, so side 1 gets the vectors reversed: a normal of (0,
    // 1, 0) becomes (0, -1, 0).
    const float sign = side == 0 ? 1 : -1;
    Collision collision{.Own = event.Colliders[side],
                        .Other = event.Colliders[1 - side],
                        .OtherBody = event.Bodies[1 - side],
                        .RelativeVelocity = event.RelativeVelocity * sign,
                        .Impulse = event.Impulse * sign,
                        .PointCount = event.PointCount};
    for (int i = 0; i < event.PointCount; ++i) {
        collision.Points[i] = {event.Points[i].Point, event.Points[i].Normal * sign};
    }
    return collision;
}

}  // namespace

template <class Call>
void ContactDispatcher::ForEachListener(SceneObject& object, Call call) {
    // Hooks may add components. The count is taken beforehand, so one appended meanwhile gets no
    // call, and indexing anew each time survives a list that has grown. A hook that deactivates
    // the object ends the walk.
    const std::size_t count = object.Components().size();
    for (std::size_t i = 0; i < count && object.IsActive(); ++i) {
        Component& component = *object.Components()[i];
        if (!component._created || component._broken || component._finished) continue;
        const LoadBudget::Asker asker(component);
        RunGuarded([&] { call(component); });
    }
}

void ContactDispatcher::Dispatch(const simulation::ContactEvent& event) {
    // An earlier call of this step may have switched one of the two off, as a pick-up does once it is taken.
    if (!event.Colliders[0]->IsActiveAndEnabled() || !event.Colliders[1]->IsActiveAndEnabled()) return;
    // The check above holds for both sides: a collider that side 0 switches off does not by itself
    // cancel the calls of side 1.
    DispatchSide(event, 0);
    DispatchSide(event, 1);
}

void ContactDispatcher::DispatchSide(const simulation::ContactEvent& event, int side) {
    const auto notify = [&](auto call) {
        SceneObject& object = event.Colliders[side]->GetSceneObject();
        ForEachListener(object, call);
        const RigidBody* body = event.Bodies[side];
        // A body on the collider's own object is skipped, or its components would be called twice.
        if (body && &body->GetSceneObject() != &object) ForEachListener(body->GetSceneObject(), call);
    };

    // The stage indexes both hook tables, so their order must match the values of `When`: entered,
    // stayed, exited.
    const auto stage = static_cast<std::size_t>(event.When);
    if (event.IsTrigger) {
        constexpr std::array Hooks{&Component::TriggerEntered, &Component::TriggerStayed, &Component::TriggerExited};
        notify([&](Component& component) { (component.*Hooks[stage])(*event.Colliders[1 - side]); });
    } else {
        constexpr std::array Hooks{&Component::CollisionEntered, &Component::CollisionStayed,
                                   &Component::CollisionExited};
        // Built once for each side and shared by all its listeners.
        const Collision collision = SeenFrom(event, side);
        notify([&](Component& component) { (component.*Hooks[stage])(collision); });
    }
}

void ContactDispatcher::DispatchBreak(SceneObject& object, float force) {
    ForEachListener(object, [&](Component& component) { component.JointBroke(force); });
}

}  // namespace engine
