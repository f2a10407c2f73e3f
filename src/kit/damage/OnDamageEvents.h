/*
 * Declares the filter for hits and the component that repeats them as events. Each of the five
 * channels is a group of four public fields: a switch, conditions, an event and an effect player.
 * They all read the same hit, from the one event that the component listens to.
 */
#pragma once

#include "foundation/tags/Tag.h"
#include "kit/damage/Effects.h"
#include "kit/damage/IDamagable.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// Which hits are worth an event.
class InvokeDamageConditions {
public:
    using TagList = std::vector<engine::Ref<helpful::Tag>>;

    float MinDamageValueToInvoke() const { return _minDamageValueToInvoke; }
    float MinDamageForceToInvoke() const { return _minDamageForceToInvoke; }
    const TagList& TagsToInvoke() const { return _tagsToInvoke; }
    /// Counts only together with tags to invoke.
    const TagList& TagsToIgnore() const { return _tagsToIgnore; }

    bool IsPassed(const DamageInfo& info) const;

    static void Describe(engine::Type<InvokeDamageConditions>& type);

private:
    // Both minimums are inclusive, so at 0 they hold back no hit of zero or more.
    float _minDamageValueToInvoke = 0;
    float _minDamageForceToInvoke = 0;
    TagList _tagsToInvoke;
    TagList _tagsToIgnore;
};

/// Turns a target's hits into events and effects on five channels. A target or an effect player that content leaves
/// out is looked for on its own object.
class OnDamageEvents : public engine::Component {
public:
    ENGINE_NESTED_ENUM(EventType, PreDamage, PostDamage);

    // While a switch is off, its channel raises no event and plays no effect, and Created looks
    // for no player for it.
    bool InvokeDamagePositionEvent = false;
    InvokeDamageConditions DamagePositionEventConditions;
    engine::WiredEvent<engine::Vector3> DamagePositionEvent;
    Effect DamagePositionFeedbackPlayer;

    bool InvokeDamageDirectionEvent = false;
    InvokeDamageConditions DamageDirectionEventConditions;
    // Carries the force scaled to length 1, without its strength.
    engine::WiredEvent<engine::Vector3> DamageDirectionEvent;
    Effect DamageDirectionFeedbackPlayer;

    bool InvokeDamageRotationDirectionEvent = false;
    InvokeDamageConditions DamageRotationDirectionEventConditions;
    engine::WiredEvent<engine::Quaternion> DamageRotationDirectionEvent;
    Effect DamageRotationDirectionFeedbackPlayer;

    bool InvokeDamageForceEvent = false;
    InvokeDamageConditions DamageForceEventConditions;
    // Carries the force as it is, so its length still tells the strength.
    engine::WiredEvent<engine::Vector3> DamageForceEvent;
    Effect DamageForceFeedbackPlayer;

    bool InvokeDamageValueEvent = false;
    InvokeDamageConditions DamageValueEventConditions;
    engine::WiredEvent<float> DamageValueEvent;
    Effect DamageValueFeedbackPlayer;

    static void Describe(engine::Type<OnDamageEvents>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    engine::WiredEvent<const DamageInfo&>& HeardEvent() const;
    void OnDamage(const DamageInfo& info);

    engine::Ref<IDamagable> _damagable;
    // Read whenever the component subscribes or unsubscribes, to choose between the target's two
    // events.
    EventType _listenToEventType = EventType::PreDamage;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
