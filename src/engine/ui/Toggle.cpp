/*
 * Flips a state on submit and lets the picture catch up in later frames: the shown value moves
 * towards the state at a constant speed, and mark and knob follow an eased copy of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetOn(bool on) {
    // The new state is stored before the event goes out, so a listener that sets the same value
    // again raises nothing.
    if (std::exchange(_on, on) != on) OnValueChanged.Invoke(on);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetOn(!_on);
}

void Toggle::Enabled() {
    Selectable::Enabled();
    _shown.reset();
}

void Toggle::LateFrameStep() {
    constexpr float SlideSeconds = 0.14f;
    const float target = _on ? 1 : 0;
    // An empty value equals no target, so the first step after enabling still places mark and
    // knob, at the target itself.
    if (_shown == target) return;
    // A frame of 0.07 s covers half of the way.
    _shown = MoveTowards(_shown.value_or(target), target, Time::UnscaledDelta() / SlideSeconds);

    const float eased = SmoothStep(0, 1, *_shown);
    if (Mark) Mark->SetAlpha(eased);
    if (Knob) {
        Knob->SetAnchors({eased, Knob->AnchorMin().y}, {eased, Knob->AnchorMax().y});
        Knob->SetPivot({eased, Knob->Pivot().y});
    }
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Selectable>();
    type.Field("IsOn", &Toggle::_on).Field("Mark", &Toggle::Mark).Field("Knob", &Toggle::Knob);
    type.Field("OnValueChanged", &Toggle::OnValueChanged);
    type.Operation("SetOn", &Toggle::SetOn).Operation("SetOnSilently", &Toggle::SetOnSilently);
}
ENGINE_REGISTER(Toggle);

}  // namespace engine
