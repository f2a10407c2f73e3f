/*
 * Lets an object fly to the first thing with the right tags that enters its trigger.
 * TriggerEntered fixes the target, then starts FlightRoutine at once or after the delay. The
 * routine steers towards the target's current position frame by frame, moving the transform itself
 * or pushing the body, and ends when the flyer or the target is gone. _attracting is set on the
 * first match and nothing here clears it, so later entries are ignored.
 */
#include "utils/motion/TriggerMagnetObject.h"

#include "engine/animation/Tweens.h"
#include "foundation/routines/RoutineController.h"
#include "foundation/tags/TagExtensions.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

constexpr float ArmingSeconds = 0.1f;
constexpr float RampSeconds = 1;

}  // namespace

void TriggerMagnetObject::Describe(Type<TriggerMagnetObject>& type) {
    type.Field("_magnetToTags", &TriggerMagnetObject::_magnetToTags);
    type.Field("_triggerCollider", &TriggerMagnetObject::_triggerCollider).Needed();
    type.Field("_magnetType", &TriggerMagnetObject::_magnetType);
    type.Field("_magnetTranform", &TriggerMagnetObject::_magnetTranform);
    type.Field("_magnetRigidbody", &TriggerMagnetObject::_magnetRigidbody);
    // Backwards, it would fly away from the target for ever.
    type.Field("_speed", &TriggerMagnetObject::_speed, engine::ValueRange{0, engine::ranges::Speeds.High});
    type.Field("_delay", &TriggerMagnetObject::_delay, engine::ranges::Durations);
    type.Field("_distanceToInvoke", &TriggerMagnetObject::_distanceToInvoke, engine::ranges::Sizes);
    type.Field("_event", &TriggerMagnetObject::_event);
}
ENGINE_REGISTER(TriggerMagnetObject);

void TriggerMagnetObject::Started() {
    // For the first 0.1 s this trigger cannot set off the flight. The collider may be gone by the
    // end of that time, hence the test in the delayed call.
    _triggerCollider->SetEnabled(false);
    Tweens::DelayedCall(this, ArmingSeconds, [this] {
        if (_triggerCollider) _triggerCollider->SetEnabled(true);
    });
}

void TriggerMagnetObject::TriggerEntered(Collider& other) {
    if (_attracting || !Tags::Base::TagExtensions::HasAllTags(&other, _magnetToTags)) return;
    _attracting = true;
    _magnetTo = &other.GetTransform();

    const auto takeOff = [this] { RoutineController::StartRoutine(this, FlightRoutine()); };
    if (_delay > 0)
        Tweens::DelayedCall(this, _delay, takeOff);
    else
        takeOff();
}

Routine TriggerMagnetObject::FlightRoutine() {
    // A kinematic body without active colliders leaves the transform to this routine, where
    // gravity or a contact would otherwise move it too.
    if (_magnetType == MagnetType::Transform && _magnetTranform) TakeOutOfPhysics();
    float speed = 0;
    // Declared after speed and so destroyed before it, since the tween tied to it writes to speed
    // by reference.
    const Lifeline flight;
    Tweens::To(flight, 0, _speed, RampSeconds, [&speed](float value) { speed = value; });

    while (_magnetTo) {
        const Ref<Transform> flyer = Flyer();
        // A lost flyer ends the flight without the event, while a lost target leaves the loop and
        // raises it.
        if (!flyer) co_return;
        const Vector3 velocity = (_magnetTo->Position() - flyer->Position()).Normalized() * speed;
        if (_magnetType == MagnetType::Transform)
            flyer->SetPosition(flyer->Position() + velocity * Time::Delta());
        else
            _magnetRigidbody->AddForce(velocity, ForceMode::VelocityChange);

        if (Distance(flyer->Position(), _magnetTo->Position()) <= _distanceToInvoke) _event.Invoke();
        co_await NextFrame();
    }
    _event.Invoke();
}

Ref<Transform> TriggerMagnetObject::Flyer() const {
    if (_magnetType == MagnetType::Transform) return _magnetTranform;
    return _magnetRigidbody ? &_magnetRigidbody->GetTransform() : nullptr;
}

void TriggerMagnetObject::TakeOutOfPhysics() const {
    if (const auto body = _magnetTranform->Find<RigidBody>()) body->SetKinematic(true);
    for (const Ref<Collider>& collider : _magnetTranform->FindAll<Collider>()) collider->SetEnabled(false);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
