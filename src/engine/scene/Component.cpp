/*
 * Links a component to the world, which reacts to its being switched on or off, and to the
 * scheduler, which runs its routines and subscriptions. Whether those run depends here on the
 * object being active, not on the component's own `_enabled`.
 */
#include "engine/scene/Component.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/scene/LoadBudget.h"
#include "engine/scene/World.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    // The field sets the flag directly; the property below goes through `SetEnabled`, which also
    // tells the world.
    type.Field("enabled", &Component::_enabled);
    type.Property("Enabled", &Component::IsEnabled, &Component::SetEnabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
    type.Operation("Destroy", &Component::Destroy);
}

const std::string& Component::ObjectName() const {
    return GetSceneObject().Name();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) Service<World>().RefreshComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // On an inactive object the routine is dropped and the caller gets an empty handle.
    if (!GetSceneObject().IsActive()) return {};
    return Service<Scheduler>().Start(this, GetSceneObject()._activeSpan,
                                      LoadBudget::Asker::Carried(std::move(routine), this));
}

void Component::StopRoutines() {
    // Must name the same owner and span as `StartRoutine`, or the routines would not be found.
    Service<Scheduler>().StopAll(this, GetSceneObject()._activeSpan);
}

Subscription Component::Subscribe(Stream stream, std::function<void()> function) {
    // Asked at each firing, so the subscription falls silent while the object is inactive and
    // picks up again without subscribing anew.
    auto whileActive = [this, function = std::move(function)] {
        if (GetSceneObject().IsActive()) function();
    };
    return engine::Subscribe(stream, {this, std::move(whileActive)});
}

DestroyReason Component::WhyDestroyed() {
    return Service<World>().Reason();
}

}  // namespace engine
