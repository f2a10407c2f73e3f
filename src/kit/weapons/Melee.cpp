/*
 * Runs a swing from wind-up to hits on timers and a routine. A use starts the wind-up, whose timer
 * calls Attack; that switches the zone on, and AttackingRoutine then strikes what the trigger
 * container holds, frame by frame, until EndAttack switches the zone off. The collision detection
 * of the zone's body doubles as the sign that a swing is under way, so Attack and the routine both
 * read it.
 */
#include "kit/weapons/Melee.h"

#include "engine/math/Hash.h"
#include "engine/physics/RigidBody.h"
#include "kit/weapons/IgnoreColliders.h"
#include "utils/sensing/TriggerObjectsContainer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons {

using namespace engine;

using namespace helpful;

void Melee::Describe(Type<Melee>& type) {
    type.Extends<Weapon>();
    type.Field("_triggerObjectsContainer", &Melee::_triggerObjectsContainer);
    type.Field("_attackZoneRigidbody", &Melee::_attackZoneRigidbody);
    type.Field("_onDamageFX", &Melee::_onDamageFX);
    type.Field("_useCustomWeaponOrigin", &Melee::_useCustomWeaponOrigin);
    type.Field("_weaponOrigin", &Melee::_weaponOrigin);
}
ENGINE_REGISTER(Melee);

void Melee::Initialize(SharedItem itemData) {
    Bind<MeleeInfo, MeleeAttributes>(itemData);
}

void Melee::SetIgnoreColliders(const Colliders& colliders) {
    IgnoreColliders(_triggerObjectsContainer->ColliderChecker(), colliders);
}

void Melee::OnAwake() {
    Weapon::OnAwake();
    // The instance id keeps the timers of two melee weapons apart, and the suffixes keep this
    // weapon's own two apart.
    _attackDelayTimerID = HashText(fmt::format("{}_{}_AttackDelay", InstanceId(), "Melee"));
    _attackTimerID = HashText(fmt::format("{}_{}_Attack", InstanceId(), "Melee"));
    EndAttack();
    if (!_useCustomWeaponOrigin) _weaponOrigin = &GetTransform();
}

bool Melee::OnUsing() {
    if (!Weapon::OnUsing()) return false;
    // A use accepted during a wind-up does not restart it, yet the reload below is still asked
    // for.
    if (!_isWindingUp) WindUp();
    StartReload();
    return true;
}

void Melee::OnStopUsing() {
    Weapon::OnStopUsing();
    EndAttack();
    // The callback that clears this goes with the timer removed below; left set, it would block
    // later wind-ups.
    _isWindingUp = false;
    if (const Ref<TimersController> timers = TimersController::Instance()) {
        timers->RemoveTimer(_attackDelayTimerID);
        timers->RemoveTimer(_attackTimerID);
    }
}

void Melee::WindUp() {
    _isWindingUp = true;
    const auto release = [this] {
        // Cleared before the attack, so the next wind-up may begin while the zone is still on.
        _isWindingUp = false;
        Attack();
    };
    TimersController::Instance()->StartTimer(Definition().AttackDelay(), _attackDelayTimerID, {this, release});
}

void Melee::Attack() {
    ++_attacksBegun;
    // The zone is still on from an earlier swing, which goes on with its own timer and routine.
    // The wind-up has been counted all the same.
    if (_attackZoneRigidbody->DetectCollisions()) return;
    _triggerObjectsContainer->Clear();  // what was switched off during the last swing never left
    _attackZoneRigidbody->SetDetectCollisions(true);

    const TimerInfo& attackTime = Definition().AttackTime();
    // With a time of zero or less no timer runs: the zone stays on until use stops, and
    // IsAttacking stays false.
    if (const double time = attackTime.Time.Value(); time > 0) {
        _isTimedAttack = true;
        TimersController::Instance()->StartTimer(time, _attackTimerID, attackTime.Scheduler, {this, &Melee::EndAttack});
    }
    _attacking = StartRoutine(AttackingRoutine());
}

void Melee::EndAttack() {
    _isTimedAttack = false;
    _attacking.Stop();
    if (_attackZoneRigidbody) _attackZoneRigidbody->SetDetectCollisions(false);
}

Routine Melee::AttackingRoutine() {
    // The container has just been emptied, so the first look at it waits a frame for the zone to
    // fill it.
    co_await NextFrame();
    while (_attackZoneRigidbody->DetectCollisions()) {
        // Read once per pass, not per collider: with three targets inside, all three are struck in
        // the same frame, and then none until the damage delay is over.
        if (_canDamage) {
            // Loops over a copy, so that a hit which changes the contents of the zone does not
            // disturb the loop.
            for (const Ref<Collider>& collider : Colliders(_triggerObjectsContainer->Objects())) Strike(collider);
        }
        co_await NextFrame();
    }
}

void Melee::Strike(Ref<Collider> collider) {
    // A collider that was switched off inside the zone has left it without an exit.
    const Ref<IDamagable> target = FindDamagable(collider);
    if (!target || !collider->IsActiveAndEnabled()) return;

    const MeleeInfo& info = Definition();
    const Vector3 origin = _weaponOrigin->Position();
    // Either away from the origin towards the collider, or a fixed direction given in the origin's
    // own space. A collider 2 m ahead of the origin gives a vector of length 2, which is
    // normalised below.
    const Vector3 direction = info.CalculateDamageDirection()
                                  ? collider->GetTransform().Position() - origin
                                  : _weaponOrigin->TransformDirection(info.RelativeDamageDirection().Value());
    const Vector3 point = collider->ClosestPoint(origin);
    MakeDamage(*target, 1, direction.Normalized(), point);
    PlayAt(_onDamageFX, point);

    _canDamage = false;
    TimersController::After(info.DamageDelay(), {this, [this] { _canDamage = true; }});
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Weapons
