#pragma once

#include "engine/content/ReferenceKind.h"
#include "kit/damage/Effects.h"
#include "kit/damage/IDamagable.h"
#include "kit/weapons/ProjectileInfo.h"

namespace engine {
class RigidBody;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils {
class TriggerEnterExitEvents;
}

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Projectiles {

/// A pooled body that flies until it meets something or its life ends, and is inactive between flights.
class Projectile : public engine::Component {
public:
    /// Gets the target, the damage multiplier, the direction and the position.
    using HitCallback = engine::Callback<helpful::IDamagable&, float, engine::Vector3, engine::Vector3>;

    engine::Ref<helpful::ProjectileInfo> ProjectileInfo() const { return _projectileInfo; }
    /// Whether it is in flight.
    bool IsUsing() const { return _isUsing; }
    void SetIsUsing(bool isUsing) { _isUsing = isUsing; }

    virtual void InitializeProjectile(engine::Ref<helpful::ProjectileInfo> projectileInfo);
    virtual void StartProjectile(engine::Vector3 startPosition, engine::Vector3 direction, float speed,
                                 HitCallback callback);
    virtual void StopProjectile();
    /// Releases it once its flight and its effects are over.
    virtual void DestroyProjectile();
    /// The shooter's own colliders, which do not end a flight.
    virtual void SetIgnoreCollider(const std::vector<engine::Ref<engine::Collider>>& colliders);

    static void Describe(engine::Type<Projectile>& type);

protected:
    virtual void OnAwake();
    virtual void OnOnEnable();
    virtual void OnOnDisable();
    virtual void OnStart() {}
    virtual void OnOnDestroy();
    virtual void OnTargetEnter(engine::Ref<engine::Collider> collider);

    void Created() override { OnAwake(); }
    void Enabled() override { OnOnEnable(); }
    void Disabled() override { OnOnDisable(); }
    void Started() override { OnStart(); }
    void Destroyed() override { OnOnDestroy(); }

    helpful::Effect _onTargetEnterFX;
    HitCallback _onTargetEnterCallback;

private:
    void ReleaseIfIdle();

    bool _initializeOnAwake = false;
    engine::Ref<helpful::ProjectileInfo> _projectileInfo;
    bool _useTriggerForTargetRegister = false;  ///< otherwise only its life or a stop ends a flight
    engine::Ref<Utils::TriggerEnterExitEvents> _triggerEnterExitEvents;
    helpful::Effect _onStartFX;
    helpful::Effect _onEndFX;

    engine::Ref<engine::RigidBody> _rigidbody;
    int _projectileTimerTag = 0;
    bool _isUsing = false;
};

/// A template whose copies fly as projectiles: a shot is fired by the projectile on each copy's top object.
extern const engine::ReferenceKind ProjectileTemplate;

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Projectiles

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Projectiles;
}
