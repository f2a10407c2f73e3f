/*
 * Listens to one target's damage event and passes each hit on through five channels: position,
 * direction, rotation, force and value. Created has to fill in missing references before Enabled
 * subscribes OnDamage, and Disabled takes the subscription back. A hit goes through Raise once for
 * each channel, whose own switch and conditions decide whether its event and effect follow.
 */
#include "kit/damage/OnDamageEvents.h"

#include "kit/damage/DamagableInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

namespace {

/// Raises one channel's event and plays its effect, at the value when that is a point or a direction.
template <class Value>
void Raise(bool isUsed, const InvokeDamageConditions& conditions, const DamageInfo& info, WiredEvent<Value>& event,
           const Effect& player, const Value& value) {
    if (!isUsed || !conditions.IsPassed(info)) return;
    event.Invoke(value);
    // Position, direction and force are all Vector3, so their effects are played at that vector; a
    // rotation or a number gets a plain Play.
    if constexpr (std::is_same_v<Value, Vector3>) {
        PlayAt(player, value);
    } else {
        Play(player);
    }
}

}  // namespace

void InvokeDamageConditions::Describe(Type<InvokeDamageConditions>& type) {
    type.Field("_minDamageValueToInvoke", &InvokeDamageConditions::_minDamageValueToInvoke, ranges::Points);
    type.Field("_minDamageForceToInvoke", &InvokeDamageConditions::_minDamageForceToInvoke, ranges::Forces);
    type.Field("_tagsToInvoke", &InvokeDamageConditions::_tagsToInvoke);
    type.Field("_tagsToIgnore", &InvokeDamageConditions::_tagsToIgnore);
}

bool InvokeDamageConditions::IsPassed(const DamageInfo& info) const {
    using helpful::TagExtensions::HasAnyTag;
    // Both minimums must be met, and meeting one exactly is enough: with a minimum of 10, a hit of
    // 10 goes on and one of 9.5 stops here. The force is compared by length, so (3, 0, 4) counts
    // as 5.
    if (info.DamageValue < _minDamageValueToInvoke || info.DamageForce.Length() < _minDamageForceToInvoke) return false;
    // A hit without a damager has no tags to compare, so once it is strong enough it passes
    // whatever the lists say.
    if (_tagsToInvoke.empty() || !info.Damager) return true;
    // An ignored tag outweighs a wanted one: a damager that carries both is refused.
    return HasAnyTag(info.Damager, _tagsToInvoke) && !HasAnyTag(info.Damager, _tagsToIgnore);
}

void OnDamageEvents::Describe(Type<OnDamageEvents>& type) {
    type.Field("_damagable", &OnDamageEvents::_damagable);
    type.Field("_listenToEventType", &OnDamageEvents::_listenToEventType);
    type.Field("InvokeDamagePositionEvent", &OnDamageEvents::InvokeDamagePositionEvent);
    type.Field("DamagePositionEventConditions", &OnDamageEvents::DamagePositionEventConditions);
    type.Field("DamagePositionEvent", &OnDamageEvents::DamagePositionEvent);
    type.Field("DamagePositionFeedbackPlayer", &OnDamageEvents::DamagePositionFeedbackPlayer);
    type.Field("InvokeDamageDirectionEvent", &OnDamageEvents::InvokeDamageDirectionEvent);
    type.Field("DamageDirectionEventConditions", &OnDamageEvents::DamageDirectionEventConditions);
    type.Field("DamageDirectionEvent", &OnDamageEvents::DamageDirectionEvent);
    type.Field("DamageDirectionFeedbackPlayer", &OnDamageEvents::DamageDirectionFeedbackPlayer);
    type.Field("InvokeDamageRotationDirectionEvent", &OnDamageEvents::InvokeDamageRotationDirectionEvent);
    type.Field("DamageRotationDirectionEventConditions", &OnDamageEvents::DamageRotationDirectionEventConditions);
    type.Field("DamageRotationDirectionEvent", &OnDamageEvents::DamageRotationDirectionEvent);
    type.Field("DamageRotationDirectionFeedbackPlayer", &OnDamageEvents::DamageRotationDirectionFeedbackPlayer);
    type.Field("InvokeDamageForceEvent", &OnDamageEvents::InvokeDamageForceEvent);
    type.Field("DamageForceEventConditions", &OnDamageEvents::DamageForceEventConditions);
    type.Field("DamageForceEvent", &OnDamageEvents::DamageForceEvent);
    type.Field("DamageForceFeedbackPlayer", &OnDamageEvents::DamageForceFeedbackPlayer);
    type.Field("InvokeDamageValueEvent", &OnDamageEvents::InvokeDamageValueEvent);
    type.Field("DamageValueEventConditions", &OnDamageEvents::DamageValueEventConditions);
    type.Field("DamageValueEvent", &OnDamageEvents::DamageValueEvent);
    type.Field("DamageValueFeedbackPlayer", &OnDamageEvents::DamageValueFeedbackPlayer);
}
ENGINE_REGISTER(OnDamageEvents);

void OnDamageEvents::Created() {
    if (!_damagable) _damagable = Find<IDamagable>();
    // Only channels switched on at this moment get a player. Those without one of their own look
    // in the same place, so a single hit may start the same player several times.
    const auto complete = [this](bool isUsed, Effect& player) {
        if (isUsed && !player) player = Find<FeedbackPlayer>();
    };
    complete(InvokeDamagePositionEvent, DamagePositionFeedbackPlayer);
    complete(InvokeDamageDirectionEvent, DamageDirectionFeedbackPlayer);
    complete(InvokeDamageRotationDirectionEvent, DamageRotationDirectionFeedbackPlayer);
    complete(InvokeDamageForceEvent, DamageForceFeedbackPlayer);
    complete(InvokeDamageValueEvent, DamageValueFeedbackPlayer);
}

void OnDamageEvents::Enabled() {
    HeardEvent().Add({this, &OnDamageEvents::OnDamage});
}

void OnDamageEvents::Disabled() {
    // The target may be gone by now, and HeardEvent reads it.
    if (_damagable) HeardEvent().RemoveAll(this);
}

// Enabled and Disabled both come through here, so the listener is taken off the event it was added
// to. Changing _listenToEventType in between would break that pair.
WiredEvent<const DamageInfo&>& OnDamageEvents::HeardEvent() const {
    DamagableInfo& target = _damagable->DamagableInfo();
    return _listenToEventType == EventType::PreDamage ? target.OnPreDamage : target.OnPostDamage;
}

// The channels follow in a fixed order, from position to value. A force of (0, 0, 5) gives the
// direction channel (0, 0, 1), the rotation channel a turn that looks along it, and the force
// channel (0, 0, 5) unchanged.
void OnDamageEvents::OnDamage(const DamageInfo& info) {
    const Vector3 direction = info.DamageForce.Normalized();
    Raise(InvokeDamagePositionEvent, DamagePositionEventConditions, info, DamagePositionEvent,
          DamagePositionFeedbackPlayer, info.DamagePosition);
    Raise(InvokeDamageDirectionEvent, DamageDirectionEventConditions, info, DamageDirectionEvent,
          DamageDirectionFeedbackPlayer, direction);
    Raise(InvokeDamageRotationDirectionEvent, DamageRotationDirectionEventConditions, info,
          DamageRotationDirectionEvent, DamageRotationDirectionFeedbackPlayer, Quaternion::LookRotation(direction));
    Raise(InvokeDamageForceEvent, DamageForceEventConditions, info, DamageForceEvent, DamageForceFeedbackPlayer,
          info.DamageForce);
    Raise(InvokeDamageValueEvent, DamageValueEventConditions, info, DamageValueEvent, DamageValueFeedbackPlayer,
          info.DamageValue);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
