/*
 * Keeps the list of targets in contact and decides whether an entry or exit is to be announced.
 * Enter and Exit first drop entries whose contact ended silently, then update the list, and only
 * then apply the first-enter and all-exited options to its size.
 */
#include "utils/sensing/EnterExitEvents.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"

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
    // The target is counted before the checks below, so one whose entry stays unannounced still
    // holds back the all-exited announcement. With both options on, two visitors give sizes 1 and
    // 2, and only the first entry can be announced.
    _targetsEntered.push_back({{&other, other.EnableCount()}, OwnColliders()});
    if (_invokeOnlyOnFirstTargetEnter && _targetsEntered.size() > 1) return false;
    return !_checkIfCanCastToCollider || _raycaster.HitsFirst(other);
}

bool EnterExitEvents::Exit(Collider& other) {
    ForgetVanished();
    const auto counted =
        std::ranges::find_if(_targetsEntered, [&](const Target& target) { return target.Visitor.Collider == &other; });
    // One entry goes per exit: a visitor touching two own colliders is listed twice and remains
    // after the first exit. This precedes the filter, so a collider that no longer passes is still
    // removed.
    if (counted != _targetsEntered.end()) _targetsEntered.erase(counted);

    return _colliderChecker.IsColliderPassed(other, &GetTransform()) &&
           (!_invokeWhenAllTargetsExited || _targetsEntered.empty());
}

bool EnterExitEvents::Presence::Lasts() const {
    // A collider switched off and on again is active once more, but its count no longer matches
    // the recorded one.
    return Collider && Collider->IsActiveAndEnabled() && Collider->EnableCount() == EnableCount;
}

std::vector<EnterExitEvents::Presence> EnterExitEvents::OwnColliders() const {
    // A body also hears the contacts of the colliders below it.
    std::vector<Presence> own;
    for (const Ref<Collider>& collider : Find<RigidBody>() ? FindAllInChildren<Collider>() : FindAll<Collider>()) {
        own.push_back({collider, collider->EnableCount()});
    }
    return own;
}

void EnterExitEvents::ForgetVanished() {
    std::erase_if(_targetsEntered, [](const Target& target) {
        // Which own collider was touched is not recorded, so a target stays while at least one of
        // them lasts. With an empty own list it is dropped.
        return !target.Visitor.Lasts() || std::ranges::none_of(target.Own, &Presence::Lasts);
    });
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
