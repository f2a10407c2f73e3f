/*
 * Holds a value within a range and moves it by pointer, arrows or code. Each way in ends in
 * SetValueSilently, which rounds, clamps and redraws; SetValue wraps it to raise the event. The
 * handle's place and the reading of the pointer use the same handle span, so the two must change
 * together.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compares what was stored, after rounding and clamping, so pushing against an end raises
    // nothing.
    if (_value != before) OnValueChanged.Invoke(_value);
}

void Slider::SetValueSilently(float value) {
    // NaN differs even from itself, so once stored it would make SetValue report a change on each
    // call.
    if (std::isnan(value)) return;
    // Rounds before it clamps, so the limits win: with a maximum of 2.5, a value of 2.6 rounds to
    // 3 and ends as 2.5.
    _value = Clamp(WholeNumbers ? Round(value) : value, _minValue, _maxValue);
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = Handle && Handle->ScreenBounds().Contains(event.Position);
    // With the value at 0.5 and the pointer at 0.53, the grip is -0.03, and a drag to 0.63 gives
    // 0.6. Off the handle the grip is 0 and the handle's middle goes to the pointer at once.
    _grip = onHandle ? NormalizedValue() - FractionAt(event.Position) : 0;
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetValue(Lerp(_minValue, _maxValue, FractionAt(event.Position) + _grip));
}

bool Slider::OnMove(Vector2 direction) {
    constexpr float KeySteps = 10;
    // A move across the slider is left to the navigation. One along it is kept even at an end of
    // the range, so the focus does not slip away.
    if (direction[Axis()] == 0) return false;
    SetValue(_value + direction[Axis()] * (WholeNumbers ? 1 : (_maxValue - _minValue) / KeySteps));
    return true;
}

void Slider::Enabled() {
    Selectable::Enabled();
    // Brings a value that was set in content into the range and onto the graphics, without raising
    // the event.
    SetValueSilently(_value);
}

void Slider::SetHandleSpan(float span) {
    _handleSpan = Clamp01(span);
    Show();
}

float Slider::FractionAt(Vector2 screenPosition) const {
    const Ref<Transform> handleParent = Handle ? Handle->GetTransform().Parent() : nullptr;
    const RectTransform& track = handleParent ? *handleParent->GetSceneObject().FindOrAdd<RectTransform>() : GetRect();
    const Rect area = track.Area();
    // The middle of the handle cannot reach the ends of the track. On a track of 200 with a span
    // of 0.25 it travels 150, so a pointer 75 past the middle already means 1.
    const float travel = area.Size()[Axis()] * (1 - _handleSpan);
    const float fromMiddle = (track.ToScreen().Inverse().Point(screenPosition) - area.Center())[Axis()];
    // A handle that fills its track has no way to go, so the value stays as it is.
    return travel > 0 ? 0.5f + fromMiddle / travel : NormalizedValue();
}

void Slider::Show() {
    if (Fill) Fill->SetFillAmount(NormalizedValue());
    if (!Handle) return;
    Vector2 min = Handle->AnchorMin();
    Vector2 max = Handle->AnchorMax();
    // Only the anchors along the axis move. A value of 0.5 with a span of 0.25 gives 0.375 to
    // 0.625.
    min[Axis()] = NormalizedValue() * (1 - _handleSpan);
    max[Axis()] = min[Axis()] + _handleSpan;
    Handle->SetAnchors(min, max);
}

void Slider::Describe(Type<Slider>& type) {
    type.Extends<Selectable>();
    type.Field("Fill", &Slider::Fill).Field("Handle", &Slider::Handle).Field("Vertical", &Slider::Vertical);
    // What the value means is up to whatever it is wired to.
    type.Field("MinValue", &Slider::_minValue, ranges::Default)
        .Field("MaxValue", &Slider::_maxValue, ranges::Default)
        .Field("Value", &Slider::_value, ranges::Default);
    type.Field("WholeNumbers", &Slider::WholeNumbers).Field("OnValueChanged", &Slider::OnValueChanged);
    type.Operation("SetValue", &Slider::SetValue).Operation("SetValueSilently", &Slider::SetValueSilently);
}
ENGINE_REGISTER(Slider);
ENGINE_REGISTER(Scrollbar);

}  // namespace engine
