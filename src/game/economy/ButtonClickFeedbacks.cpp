/*
 * Scales a button down when a pointer presses it and tweens it back on release or when the pointer
 * leaves. Created finds the pointer trigger and records the resting scale, from which both
 * movements are measured; Enabled then subscribes to the trigger and Disabled clears it.
 */
#include "game/economy/ButtonClickFeedbacks.h"

#include "engine/animation/Tweens.h"

namespace Morvane::Scripts::UI {

namespace {

constexpr float PressedScale = 0.95f;
constexpr float GrowSeconds = 0.15f;
constexpr float GrowOvershoot = 6;

}  // namespace

void ButtonClickFeedbacks::Shrink() {
    // A grow tween still running would go on writing the scale and undo the press, so it is
    // stopped first.
    engine::Tweens::KillOf(_transform);
    // Taken from the recorded scale and not the present one, so quick repeated presses do not add
    // up: a resting scale of 1 gives 0.95 each time.
    _transform->SetLocalScale(_originalScale * PressedScale);
}

void ButtonClickFeedbacks::GrowBack() {
    engine::Tweens::KillOf(_transform);
    // Unscaled, or the buttons of the pause menu would stay pressed in.
    engine::Tweens::Scale(this, _transform, _originalScale, GrowSeconds)
        .SetEase(engine::Ease::OutBack, GrowOvershoot)
        .SetUnscaled();
}

void ButtonClickFeedbacks::AddEventTrigger() {
    _eventTrigger = GetSceneObject().FindOrAdd<engine::PointerTrigger>();
}

void ButtonClickFeedbacks::Created() {
    _button = Find<engine::Button>();
    AddEventTrigger();
    _transform = &GetTransform();
    _originalScale = _transform->LocalScale();
}

void ButtonClickFeedbacks::Enabled() {
    _eventTrigger->OnDown.Add({this, &ButtonClickFeedbacks::Shrink});
    _eventTrigger->OnUp.Add({this, &ButtonClickFeedbacks::GrowBack});
    // This also runs when the pointer leaves without having pressed; the tween then ends at the
    // scale it started from.
    _eventTrigger->OnExit.Add({this, &ButtonClickFeedbacks::GrowBack});
}

void ButtonClickFeedbacks::Disabled() {
    if (_eventTrigger) _eventTrigger->Clear();
}

void ButtonClickFeedbacks::Describe(engine::Type<ButtonClickFeedbacks>& type) {
    type.Operation("Shrink", &ButtonClickFeedbacks::Shrink).Operation("GrowBack", &ButtonClickFeedbacks::GrowBack);
}
ENGINE_REGISTER(ButtonClickFeedbacks);

}  // namespace Morvane::Scripts::UI
