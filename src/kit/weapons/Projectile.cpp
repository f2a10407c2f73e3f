/*
 * Carries a pooled projectile through its flights. InitializeProjectile must come first, as it
 * finds the body that StartProjectile and StopProjectile use. A flight then ends by contact, by
 * the life timer or by an outside call, and all three go through StopProjectile, which makes the
 * object inactive and free again. DestroyProjectile only asks for the release; ReleaseIfIdle
 * carries it out when nothing is flying or playing.
 */
#include "kit/weapons/Projectile.h"

#include "engine/content/ReferenceKind.h"
#include "engine/math/Hash.h"
#include "engine/physics/RigidBody.h"
#include "foundation/lifetime/Release.h"
#include "kit/weapons/IgnoreColliders.h"
#include "utils/sensing/TriggerEnterExitEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Projectiles {

const engine::ReferenceKind ProjectileTemplate = engine::CopiedWith<Projectile>("a projectile to fire");

using namespace engine;

using namespace helpful;

void Projectile::Describe(Type<Projectile>& type) {
    type.Field("_initializeOnAwake", &Projectile::_initializeOnAwake);
    type.Field("_projectileInfo", &Projectile::_projectileInfo);
    type.Field("_useTriggerForTargetRegister", &Projectile::_useTriggerForTargetRegister);
    type.Field("_triggerEnterExitEvents", &Projectile::_triggerEnterExitEvents);
    type.Field("_onStartFX", &Projectile::_onStartFX);
    type.Field("_onTargetEnterFX", &Projectile::_onTargetEnterFX);
    type.Field("_onEndFX", &Projectile::_onEndFX);
    type.Operation("StopProjectile", &Projectile::StopProjectile);
    type.Operation("DestroyProjectile", &Projectile::DestroyProjectile);
}
ENGINE_REGISTER(Projectile);

void Projectile::OnAwake() {
    // One tag per instance, used again for each flight, so projectiles in the air together do not
    // share a timer.
    _projectileTimerTag = HashText(fmt::format("{}_{}", InstanceId(), "Projectile"));
    // The copy of an inactive template is created only by its first flight, long after its pool set it up.
    if (_initializeOnAwake && !_rigidbody) InitializeProjectile(_projectileInfo);
}

void Projectile::OnOnEnable() {
    if (!_useTriggerForTargetRegister) return;
    // Listens only while the object is active, and OnOnDisable takes the listener off again, so
    // repeated flights do not add up to several calls per contact.
    _triggerEnterExitEvents->OnTargetEnterEvent.Add({this, &Projectile::OnTargetEnter});
}

void Projectile::OnOnDisable() {
    if (_triggerEnterExitEvents) _triggerEnterExitEvents->OnTargetEnterEvent.RemoveAll(this);
}

void Projectile::OnOnDestroy() {
    for (const Effect& effect : {_onStartFX, _onTargetEnterFX, _onEndFX}) Discard(effect);
}

// Copies the physical settings into the body and leaves the object inactive, the state in which it
// waits for StartProjectile.
void Projectile::InitializeProjectile(Ref<helpful::ProjectileInfo> projectileInfo) {
    _projectileInfo = projectileInfo;
    _rigidbody = Find<RigidBody>();
    _rigidbody->SetUseGravity(projectileInfo->UseGravity());
    _rigidbody->SetMass(projectileInfo->Mass());
    _rigidbody->SetConstraints(projectileInfo->Constraints());
    GetSceneObject().SetActive(false);
}

void Projectile::StartProjectile(Vector3 startPosition, Vector3 direction, float speed, HitCallback callback) {
    _isUsing = true;
    _onTargetEnterCallback = std::move(callback);
    GetTransform().SetPose(startPosition, Quaternion::LookRotation(direction));
    // Comes after the pose and the callback, so the object appears at the muzzle ready to report a
    // contact. It comes before the timer because a first activation may run OnAwake, which sets
    // the timer's tag.
    GetSceneObject().SetActive(true);
    _rigidbody->SetVelocity(GetTransform().Forward() * speed);
    TimersController::Instance()->StartTimer(_projectileInfo->LifeTime(), _projectileTimerTag,
                                             {this, &Projectile::StopProjectile});
    PlayAt(_onStartFX, startPosition);
}

// Anything the trigger reports ends the flight, but only something damageable reaches the
// callback: a plain wall plays the effect and stops the projectile without damage.
void Projectile::OnTargetEnter(Ref<Collider> collider) {
    const Vector3 position = GetTransform().Position();
    if (const Ref<IDamagable> target = FindDamagable(collider)) {
        _onTargetEnterCallback(*target, 1, GetTransform().Forward(), position);
    }
    PlayAt(_onTargetEnterFX, position);
    StopProjectile();
}

void Projectile::StopProjectile() {
    _isUsing = false;
    PlayAt(_onEndFX, GetTransform().Position());
    // After a hit 1 s into a life of 5 s, a timer left running would stop the idle projectile 4 s
    // later and play the end effect again.
    if (const Ref<TimersController> timers = TimersController::Instance()) timers->RemoveTimer(_projectileTimerTag);
    _rigidbody->SetVelocity({});
    GetSceneObject().SetActive(false);
}

void Projectile::DestroyProjectile() {
    engine::Subscribe(Stream::Frame, {this, &Projectile::ReleaseIfIdle});
}

void Projectile::SetIgnoreCollider(const std::vector<Ref<Collider>>& colliders) {
    // Without the trigger there is no filter to set.
    if (_useTriggerForTargetRegister) IgnoreColliders(_triggerEnterExitEvents->ColliderChecker(), colliders);
}

void Projectile::ReleaseIfIdle() {
    if (_isUsing || IsPlaying(_onStartFX) || IsPlaying(_onEndFX)) return;
    for (const Effect& effect : {_onStartFX, _onEndFX}) {
        // A projectile that lies below its own effect cannot become that effect's parent, as this
        // would close a loop in the hierarchy. Other effects are attached to it, so that they go
        // along when it is released.
        if (!effect || GetTransform().IsWithin(effect->GetTransform())) continue;
        effect->GetTransform().SetParent(&GetTransform());
    }
    HelpersAndExtensions::Release(this);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Projectiles
