#include "kit/damage/OnDamageEvents.h"

#include "kit/damage/DamagableInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

void InvokeDamageConditions::Describe(Type<InvokeDamageConditions>& type) {
    type.Field("_minDamageValueToInvoke", &InvokeDamageConditions::_minDamageValueToInvoke);
    type.Field("_minDamageForceToInvoke", &InvokeDamageConditions::_minDamageForceToInvoke);
    type.Field("_tagsToInvoke", &InvokeDamageConditions::_tagsToInvoke);
    type.Field("_tagsToIgnore", &InvokeDamageConditions::_tagsToIgnore);
}

bool InvokeDamageConditions::IsPassed(const DamageInfo& info) const {
    using helpful::TagExtensions::HasAnyTag;
    if (info.DamageValue < _minDamageValueToInvoke || info.DamageForce.Length() < _minDamageForceToInvoke) return false;
    if (_tagsToInvoke.empty() || !info.Damager) return true;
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
    if (_damagable) HeardEvent().RemoveAll(this);
}

WiredEvent<const DamageInfo&>& OnDamageEvents::HeardEvent() const {
    DamagableInfo& target = _damagable->DamagableInfo();
    return _listenToEventType == EventType::PreDamage ? target.OnPreDamage : target.OnPostDamage;
}

void OnDamageEvents::OnDamage(const DamageInfo& info) {
    const Vector3 direction = info.DamageForce.Normalized();
    if (InvokeDamagePositionEvent && DamagePositionEventConditions.IsPassed(info)) {
        DamagePositionEvent.Invoke(info.DamagePosition);
        PlayAt(DamagePositionFeedbackPlayer, info.DamagePosition);
    }
    if (InvokeDamageDirectionEvent && DamageDirectionEventConditions.IsPassed(info)) {
        DamageDirectionEvent.Invoke(direction);
        PlayAt(DamageDirectionFeedbackPlayer, direction);
    }
    if (InvokeDamageRotationDirectionEvent && DamageRotationDirectionEventConditions.IsPassed(info)) {
        DamageRotationDirectionEvent.Invoke(Quaternion::LookRotation(direction));
        Play(DamageRotationDirectionFeedbackPlayer);
    }
    if (InvokeDamageForceEvent && DamageForceEventConditions.IsPassed(info)) {
        DamageForceEvent.Invoke(info.DamageForce);
        PlayAt(DamageForceFeedbackPlayer, info.DamageForce);
    }
    if (InvokeDamageValueEvent && DamageValueEventConditions.IsPassed(info)) {
        DamageValueEvent.Invoke(info.DamageValue);
        Play(DamageValueFeedbackPlayer);
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
