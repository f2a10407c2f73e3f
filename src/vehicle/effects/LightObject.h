#pragma once

#include "vehicle/damage/GlassDO.h"

namespace engine {
class Animator;
class Light;
}  // namespace engine

namespace Rudvane {

ENGINE_ENUM(CarLightType, Main, Brake, TurnLeft, TurnRight, Reverse);

/// A lamp behind breakable glass. A hard one swaps its material; a soft one fades the lit material's emission.
class LightObject : public GlassDO {
public:
    Rudvane::CarLightType CarLightType = Rudvane::CarLightType::Main;
    engine::Ref<engine::Light> LightGO;  ///< optional: the light it casts, on an object of its own
    engine::Ref<engine::Material> OnLightMaterial;
    bool IsSoftSwitch = false;
    float OnSwitchSpeed = 10;  ///< fades per second
    float OffSwitchSpeed = 2;
    float Intensity = 2;  ///< factor of the lit material's emission
    bool EnableOnStart = false;

    bool LightIsOn() const { return _lightIsOn; }
    /// Toggles without a fade.
    void Switch() { Switch(!_lightIsOn, true); }
    /// A broken lamp stays dark. A forced switch has no fade.
    void Switch(bool value, bool forceSwitch);
    /// Gives a soft lamp its lit material, which it shows from then on.
    void TryInitSoftSwitch();

    void InitDamageObject() override;
    void RestoreObject() override;

    static void Describe(engine::Type<LightObject>& type);

protected:
    void Started() override;
    void DoDeath() override;

private:
    void HardSwitch();
    engine::Routine SoftSwitch(bool value);
    void ShowSoftState();
    void SetEmission(float brightness);
    void CastLight(bool on);

    engine::Ref<engine::Material> MaterialForSoftSwitch;
    engine::Ref<engine::Animator> LightsAnimator;
    engine::RoutineHandle SoftSwitchRoutine;
    bool _lightIsOn = false;
};

}  // namespace Rudvane
