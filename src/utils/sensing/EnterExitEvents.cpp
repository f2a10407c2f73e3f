#include "utils/sensing/EnterExitEvents.h"

#include <algorithm>

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void EnterExitEvents::Describe(Type<EnterExitEvents>& type) {
    type.Field("_colliderChecker", &EnterExitEvents::_colliderChecker);
    type.Field("_checkIfCanCastToCollider", &EnterExitEvents::_checkIfCanCastToCollider);
    type.Field("_raycaster", &EnterExitEvents::_raycaster);
    type.Field("_invokeOnlyOnFirstTargetEnter", &EnterExitEvents::_invokeOnlyOnFirstTargetEnter);
    type.Field("_invokeWhenAllTargetsExited", &EnterExitEvents::_invokeWhenAllTargetsExited);
}

bool EnterExitEvents::Enter(Collider& other) {
    if (!_colliderChecker.IsColliderPassed(other, &GetTransform())) return false;

    ForgetVanished();
    _targetsEntered.push_back({&other, other.EnableCount()});
    if (_invokeOnlyOnFirstTargetEnter && _targetsEntered.size() > 1) return false;
    return !_checkIfCanCastToCollider || _raycaster.HitsFirst(other);
}

bool EnterExitEvents::Exit(Collider& other) {
    ForgetVanished();
    const auto counted =
        std::ranges::find_if(_targetsEntered, [&](const Target& target) { return target.Collider == &other; });
    if (counted != _targetsEntered.end()) _targetsEntered.erase(counted);

    return _colliderChecker.IsColliderPassed(other, &GetTransform()) &&
           (!_invokeWhenAllTargetsExited || _targetsEntered.empty());
}

void EnterExitEvents::Disabled() {
    // Contacts end with the object's activity, and begin anew with it. A relay that is merely disabled still hears
    // them.
    if (!GetSceneObject().IsActive()) _targetsEntered.clear();
}

void EnterExitEvents::ForgetVanished() {
    std::erase_if(_targetsEntered, [](const Target& target) {
        return !target.Collider || !target.Collider->IsActiveAndEnabled() ||
               target.Collider->EnableCount() != target.EnableCount;
    });
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
