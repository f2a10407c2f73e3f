/*
 * Sends a collider that enters one trigger to the other. The relay at each end reports an entry to
 * Teleport, which works out the destination at once, plays the effects of both ends and hands the
 * move to AtChosenMoment, which may put it off until later in the frame or the next physics step.
 * The move notes the traveller in _arrivals of its exit, and that note keeps it from being sent
 * straight back until the relay reports it gone or PhysicsStep finds it outside.
 */
#include "utils/motion/Teleporter.h"

#include <algorithm>

#include "engine/core/Stream.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

using helpful::UpdateType;

namespace {

// Turns the LateFrame stream into a single call. The subscription uses this routine's own locals
// by reference, so the loop keeps the routine alive until the call has been made.
Routine CallLateInFrame(Callback<> callback) {
    const Lifeline pending;
    bool isCalled = false;
    const auto callOnce = [&] {
        if (!std::exchange(isCalled, true)) callback();
    };
    engine::Subscribe(Stream::LateFrame, {pending, callOnce});
    while (!isCalled) co_await EndOfFrame();
}

}  // namespace

void Teleporter::TeleportTrigger::Describe(Type<TeleportTrigger>& type) {
    type.Field("TriggerEnterExitEvents", &TeleportTrigger::_triggerEnterExitEvents);
    type.Field("TriggerCollider", &TeleportTrigger::_triggerCollider);
}

void Teleporter::Describe(Type<Teleporter>& type) {
    type.Field("_teleports", &Teleporter::_teleports);
    type.Field("_teleportWithRelativePosition", &Teleporter::_teleportWithRelativePosition);
    type.Field("_rotateOnTeleport", &Teleporter::_rotateOnTeleport);
    type.Field("_teleportWithRelativeRotation", &Teleporter::_teleportWithRelativeRotation);
    type.Field("_teleportOnUpdateType", &Teleporter::_teleportOnUpdateType);
    type.Field("_teleportFXs", &Teleporter::_teleportFXs);
}
ENGINE_REGISTER(Teleporter);

std::string Teleporter::Validate() const {
    return _teleports.size() == EndCount ? "" : "a Teleporter needs exactly two _teleports";
}

void Teleporter::Enabled() {
    for (int end = 0; end < EndCount; ++end) {
        const auto relay = _teleports[end].TriggerEnterExitEvents();
        // An end without a relay sends nothing, but can still receive.
        if (!relay) continue;
        relay->OnTargetEnterEvent.Add({this, [this, end](Ref<Collider> other) { Teleport(end, other); }});
        relay->OnTargetExitEvent.Add({this, [this, end](Ref<Collider> other) { std::erase(_arrivals[end], other); }});
    }
}

void Teleporter::Disabled() {
    for (const TeleportTrigger& end : _teleports) {
        if (!end.TriggerEnterExitEvents()) continue;
        end.TriggerEnterExitEvents()->OnTargetEnterEvent.Clear();
        end.TriggerEnterExitEvents()->OnTargetExitEvent.RemoveAll(this);
    }
}

// An arrival that landed beside its exit, or whose leaving the relay kept quiet about, is never reported as gone.
void Teleporter::PhysicsStep() {
    for (int end = 0; end < EndCount; ++end) {
        const Ref<Collider> trigger = _teleports[end].TriggerCollider();
        std::erase_if(_arrivals[end], [&](Ref<Collider> arrival) {
            return !arrival || !trigger || !trigger->WorldBounds().Intersects(arrival->WorldBounds());
        });
    }
}

void Teleporter::Teleport(int entrance, Ref<Collider> traveller) {
    const int exit = entrance == 0 ? 1 : 0;
    if (std::ranges::count(_arrivals[entrance], traveller) > 0 || !_teleports[exit].TriggerCollider()) return;

    const Transform& from = _teleports[entrance].TriggerCollider()->GetTransform();
    const Transform& to = _teleports[exit].TriggerCollider()->GetTransform();
    const Transform& own = traveller->GetTransform();
    // With both triggers unturned and unscaled, the entrance at (0, 0, 0) and the exit at (10, 0,
    // 0), a traveller at (0.5, 1, 0) arrives at (10.5, 1, 0).
    const Vector3 position =
        _teleportWithRelativePosition ? to.TransformPoint(from.InverseTransformPoint(own.Position())) : to.Position();
    const Vector3 heading = _teleportWithRelativeRotation
                                ? to.TransformDirection(from.InverseTransformDirection(own.Forward()))
                                : to.Forward();
    PlayEffect(entrance, *traveller);
    PlayEffect(exit, *traveller);

    // Copies the values it needs, since it may run after Teleport has returned; by then the
    // traveller itself may be gone.
    const auto move = [=, this] {
        if (!traveller) return;
        // Noted before it is moved, so that it is already listed when the exit's relay reports the
        // entry.
        _arrivals[exit].push_back(traveller);
        traveller->GetTransform().SetPosition(position);
        if (_rotateOnTeleport) traveller->GetTransform().SetRotation(Quaternion::LookRotation(heading));
    };
    AtChosenMoment({this, move});
}

void Teleporter::PlayEffect(int end, const Collider& traveller) const {
    // The list may be shorter than the pair or have empty places; such an end plays nothing.
    if (end >= std::ssize(_teleportFXs) || !_teleportFXs[end]) return;
    _teleportFXs[end]->PlayFeedbacks(_teleports[end].TriggerCollider()->ClosestPoint(traveller.WorldBounds().Center),
                                     1);
}

void Teleporter::AtChosenMoment(Callback<> move) const {
    switch (_teleportOnUpdateType) {
        case UpdateType::PerFrame: move(); break;
        case UpdateType::PerPhysicsStep: CallAfter(NextPhysicsStep(), move); break;
        case UpdateType::PerFrameLate: engine::StartRoutine(this, CallLateInFrame(move)); break;
        case UpdateType::EndOfFrame: CallAfter(EndOfFrame(), move); break;
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
