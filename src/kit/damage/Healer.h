/*
 * Declares a trigger component that keeps those inside in a ZoneOccupants list, fed on entry, cut
 * on exit and emptied when it is disabled.
 */
#pragma once

#include "kit/damage/ZoneOccupants.h"
#include "utils/sensing/ColliderChecker.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// A trigger that heals what enters it, and optionally what stays inside.
class Healer : public engine::Component {
public:
    void Heal(IDamagable& target);

    static void Describe(engine::Type<Healer>& type);

protected:
    void Created() override;
    // Visits begun in Created go on over the empty list, so enabling needs no restart.
    void Disabled() override { _damagables.Clear(); }
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override { _damagables.Remove(&other); }

private:
    engine::Ref<IDamagable> PatientOf(engine::Collider& collider) const;

    // When set, _healthValue is not used.
    bool _healFullHealth = false;
    FloatValue _healthValue;
    ColliderChecker _colliderChecker;
    bool _healWhileInsideTrigger = false;
    TimerInfo _timeBetweenHeals;
    engine::WiredEvent<engine::Ref<IDamagable>> _onHeal;
    ZoneOccupants _damagables;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
