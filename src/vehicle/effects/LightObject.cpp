/*
 * Switches one lamp on or off, at once or as a fade, and keeps its look in line with breaking and
 * repair. Switch settles the target state and picks the way: HardSwitch swaps materials,
 * SoftSwitch fades the emission over several frames, and ShowSoftState jumps to the end of a fade.
 * A MaterialForSoftSwitch that is set marks a lamp ready to fade.
 */
#include "vehicle/effects/LightObject.h"

#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(LightObject);

void LightObject::Describe(engine::Type<LightObject>& type) {
    type.Extends<GlassDO>();
    type.Field("CarLightType", &LightObject::CarLightType);
    type.Field("LightGO", &LightObject::LightGO);
    type.Field("OnLightMaterial", &LightObject::OnLightMaterial);
    type.Field("IsSoftSwitch", &LightObject::IsSoftSwitch);
    // At 0 a soft switch would never end.
    type.Field("OnSwitchSpeed", &LightObject::OnSwitchSpeed, ValueRange{0.01, ranges::Factors.High});
    type.Field("OffSwitchSpeed", &LightObject::OffSwitchSpeed, ValueRange{0.01, ranges::Factors.High});
    type.Field("Intensity", &LightObject::Intensity, ranges::Factors);
    type.Field("EnableOnStart", &LightObject::EnableOnStart);
    type.Operation("Switch", engine::Overload<>(&LightObject::Switch));
    type.Operation("Switch", engine::Overload<bool, bool>(&LightObject::Switch));
}

void LightObject::InitDamageObject() {
    GlassDO::InitDamageObject();
    LightsAnimator = Find<Animator>();
}

// May be called before this lamp's own Started, so it sets up the damage object itself if need be.
// The material is stored only once a Renderer is known, so code that finds it set can use
// Renderer.
void LightObject::TryInitSoftSwitch() {
    if (!IsSoftSwitch) return;
    if (!IsInited()) InitDamageObject();
    if (!Renderer) return;
    MaterialForSoftSwitch = OnLightMaterial;
    if (!IsDead()) ShowMaterial(OnLightMaterial);
}

void LightObject::Started() {
    TryInitSoftSwitch();
    _lightIsOn = !EnableOnStart;  // so that the switch below counts as a change
    Switch(EnableOnStart, true);
}

void LightObject::Switch(bool value, bool forceSwitch) {
    value = value && !IsDead();
    // The state is recorded even for a broken lamp, where it can only be off. A call that changes
    // nothing stops here and does not restart a running fade.
    if (std::exchange(_lightIsOn, value) == value || IsDead()) return;

    // A fade still running would go on writing emission against the new state.
    SoftSwitchRoutine.Stop();
    if (Renderer && !IsSoftSwitch) {
        HardSwitch();
    } else if (MaterialForSoftSwitch && forceSwitch) {
        ShowSoftState();
    } else if (MaterialForSoftSwitch) {
        SoftSwitchRoutine = StartRoutine(SoftSwitch(value));
    }
    if (LightsAnimator) LightsAnimator->SetBool("LightIsOn", value);
}

void LightObject::HardSwitch() {
    ShowMaterial(_lightIsOn ? OnLightMaterial : DefaultGlassMaterial);
    CastLight(_lightIsOn);
}

Routine LightObject::SoftSwitch(bool value) {
    // The cast light does not fade: it goes out at the start of a fade down and comes on at the
    // end of a fade up.
    if (!value) CastLight(false);
    const float rate = value ? OnSwitchSpeed : OffSwitchSpeed;
    for (float progress = 0; progress < 1;) {
        SetEmission(value ? progress * Intensity : 1 - progress);
        // At a rate of 10 the fade takes about a tenth of a second, at 2 about half a second.
        progress += rate * Time::Delta();
        co_await NextFrame();
    }
    ShowSoftState();
}

void LightObject::ShowSoftState() {
    SetEmission(_lightIsOn ? Intensity : 0);
    CastLight(_lightIsOn);
}

void LightObject::SetEmission(float brightness) {
    Renderer->EmissionOverride = (MaterialForSoftSwitch->Emission * brightness).WithAlpha(1);
}

void LightObject::CastLight(bool on) {
    if (LightGO) LightGO->GetSceneObject().SetActive(on);
}

void LightObject::DoDeath() {
    GlassDO::DoDeath();
    SoftSwitchRoutine.Stop();
    if (MaterialForSoftSwitch) SetEmission(0);
    if (LightsAnimator) LightsAnimator->SetBool("IsBroken", true);
    CastLight(false);
}

// DoDeath leaves _lightIsOn alone, so the lamp comes back as it was, unless a Switch call while it
// was broken set it to off.
void LightObject::RestoreObject() {
    GlassDO::RestoreObject();
    if (LightsAnimator) LightsAnimator->SetBool("IsBroken", false);
    if (MaterialForSoftSwitch) {
        ShowMaterial(MaterialForSoftSwitch);
        ShowSoftState();
    } else {
        HardSwitch();
    }
}

}  // namespace Rudvane
