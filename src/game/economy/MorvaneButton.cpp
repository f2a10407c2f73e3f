/*
 * Wraps the engine's button on the same object: it forwards clicks to a wired event, passes on the
 * interactable flag and adds the press animation if asked. Initialize does its work once, from
 * Created or an earlier SetInteractable, and must come before Enabled, which subscribes to the
 * button it found. Colours are separate and are brought up to date by ApplyColors.
 */
#include "game/economy/MorvaneButton.h"

#include "game/economy/ButtonClickFeedbacks.h"
#include "game/economy/UiColorizeGroup.h"

namespace Morvane::Scripts::UI {

void MorvaneButton::Initialize() {
    if (_isInitialized) return;
    _button = GetSceneObject().FindOrAdd<engine::Button>();
    if (ClickScaleEffect) GetSceneObject().FindOrAdd<ButtonClickFeedbacks>();
    // Interactable is a described field and may already be false, so the button is brought in line
    // during setup.
    UpdateInteractableState();
    _isInitialized = true;
}

void MorvaneButton::SetInteractable(bool interactable) {
    // If Created has not run yet, this fetches the button so that the flag reaches it at once.
    Initialize();
    Interactable = interactable;
    UpdateInteractableState();
}

void MorvaneButton::UpdateInteractableState() {
    if (_button) _button->SetInteractable(Interactable);
}

void MorvaneButton::ApplyColors() {
    // With Colorize off the group itself is removed; a later call with it on adds one again.
    if (!Colorize) return engine::Destroy(Find<UiColorizeGroup>());
    const engine::Ref<UiColorizeGroup> group = GetSceneObject().FindOrAdd<UiColorizeGroup>();
    group->UiColor = UiColor;
    group->ApplyColors();
}

void MorvaneButton::Enabled() {
    _button->OnClick.Add({this, &MorvaneButton::Clicked});
}

void MorvaneButton::Disabled() {
    if (_button) _button->OnClick.Remove({this, &MorvaneButton::Clicked});
}

void MorvaneButton::Describe(engine::Type<MorvaneButton>& type) {
    type.Field("Interactable", &MorvaneButton::Interactable).Field("OnClick", &MorvaneButton::OnClick);
    type.Field("Colorize", &MorvaneButton::Colorize).Field("UiColor", &MorvaneButton::UiColor, engine::ranges::Shares);
    type.Field("DimOnDisable", &MorvaneButton::DimOnDisable);
    type.Field("ClickScaleEffect", &MorvaneButton::ClickScaleEffect);
    type.Operation("SetInteractable", &MorvaneButton::SetInteractable).Operation("Clicked", &MorvaneButton::Clicked);
    type.Operation("ApplyColors", &MorvaneButton::ApplyColors);
}
ENGINE_REGISTER(MorvaneButton);

}  // namespace Morvane::Scripts::UI
