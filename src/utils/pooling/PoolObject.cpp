/*
 * Switches an object between in use and free, and tells listeners of each change.
 */
#include "utils/pooling/PoolObject.h"

#include "foundation/timers/TimersController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void PoolObject::Describe(engine::Type<PoolObject>& type) {
    type.Field("SwitchSceneObjectActivation", &PoolObject::SwitchSceneObjectActivation);
    type.Field("OnObjectSpawned", &PoolObject::OnObjectSpawned);
    type.Field("OnObjectDespawned", &PoolObject::OnObjectDespawned);
    type.Operation("Spawn", &PoolObject::Spawn);
    type.Operation("Despawn", &PoolObject::Despawn);
}
ENGINE_REGISTER(PoolObject);

void PoolObject::Spawn() {
    _isSpawned = true;
    if (SwitchSceneObjectActivation) GetSceneObject().SetActive(true);
    TimersController::After({1, TimersController::Scheduler::Frame}, {this, [this] { OnObjectSpawned.Invoke(); }});
}

// Does not ask whether the object was spawned, so a call on a new instance raises the event too.
// The flag changes first, so listeners already read `IsSpawned` as false.
void PoolObject::Despawn() {
    _isSpawned = false;
    if (SwitchSceneObjectActivation) GetSceneObject().SetActive(false);
    OnObjectDespawned.Invoke();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
