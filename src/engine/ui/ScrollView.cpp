/*
 * Scrolls a content rectangle by keeping one number, the offset along the scroll axis, and writing
 * it to the content's anchored position. Dragging moves the offset directly, while the wheel,
 * pages and reveals only set a goal. The late frame step then takes up a change of the bar, glides
 * or coasts when no drag is on, and places the content, the bar and the cues. A goal and a fling's
 * speed exclude each other: whatever sets the offset outright clears both.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Slider.h"

namespace engine {

namespace {

constexpr float WheelStep = 90;          // units per notch
constexpr float RevealMargin = 24;       // units left beside a widget that is revealed
constexpr float OverpullGive = 0.35f;    // share of a drag that the content follows past its ends
constexpr float GlideRate = 16;          // per second, towards a goal or back from past an end
constexpr float Friction = 3;            // per second, after a fling
constexpr float SpeedTrackingRate = 25;  // per second
constexpr float RestDistance = 0.25f;    // units
constexpr float RestSpeed = 8;           // units per second
constexpr float ShortestHandle = 0.12f;  // of the bar
constexpr float PageShare = 0.5f;        // of the view, so that no card at the edge is passed over
constexpr float CueSlack = 1;            // units from an end within which nothing is taken to lie beyond it

// Closes a fixed share of the gap per unit of time, so two half steps land where one whole step
// does and the motion does not depend on the frame rate. At rate 16 and 1/60 s, exp(-0.267) is
// about 0.77, so some 23% of the gap goes in one frame.
float Approach(float value, float goal, float rate, float seconds) {
    return Lerp(goal, value, std::exp(-rate * seconds));
}

}  // namespace

float ScrollView::Range() const {
    return std::fmax((Content->Size() - GetRect().Size())[Axis()], 0.0f);
}

void ScrollView::SetOffset(float offset) {
    _offset = Clamp(offset, 0, Range());
    _speed = 0;
    _goal.reset();
    Content->SetAnchoredPosition(Heading() * _offset);
}

void ScrollView::Reveal(const RectTransform& widget) {
    const Rect view = Edges::All(RevealMargin).Shrink(GetRect().Area());
    // Brings the widget's box into the view's own units, so that the shift can be added to the
    // offset even on a scaled canvas.
    const Rect bounds = (GetRect().ToScreen().Inverse() * widget.ToScreen()).Bounds(widget.Area());
    // Each term is zero on a side where the widget already fits. In a vertical view a widget that
    // ends 50 units below the margin gives a shift of 50 up, and so a goal 50 past the present
    // offset.
    const Vector2 shift = Max(view.Min() - bounds.Min(), Vector2::Zero) + Min(view.Max() - bounds.Max(), Vector2::Zero);
    _goal = _offset + Dot(shift, Heading());
}

void ScrollView::TurnWheel(Vector2 notches) {
    // Builds on a goal that is still pending, so quick notches add up: three of them ask for 270
    // units, however far the glide has come. Coast clamps the sum.
    _goal = _goal.value_or(_offset) + (notches.x - notches.y) * WheelStep;
}

void ScrollView::TurnPage(float pages) {
    _goal = _goal.value_or(_offset) + pages * PageShare * GetRect().Size()[Axis()];
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _speed = 0;
    _goal.reset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float range = Range();
    if (range <= 0) return;
    const float travel = Dot(GetRect().ToScreen().Inverse().Direction(event.Delta), Heading());
    const auto overpull = [&](float offset) { return offset - Clamp(offset, 0, range); };
    // Takes back 65% of only that part of the travel that lies past an end. With a range of 100,
    // an offset of 90 and a travel of 30, the first 10 count in full and the other 20 give 7, so
    // the offset becomes 107.
    _offset += travel - (overpull(_offset + travel) - overpull(_offset)) * (1 - OverpullGive);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::Disabled() {
    WidgetComponent::Disabled();
    // A view disabled in the middle of a drag would otherwise skip Coast once it is enabled again.
    _dragging = false;
    _speed = 0;
}

void ScrollView::LateFrameStep() {
    const float seconds = Time::UnscaledDelta();
    const float range = Range();
    // Must come before ShowOnBar, which overwrites the bar's value and with it any change made
    // from outside.
    if (Bar) FollowBar(range);
    if (!_dragging) {
        Coast(seconds, range);
    } else if (seconds > 0) {
        // The smoothed speed of the drag is what Coast goes on with after the release. A frame of
        // zero length is left out, as it would divide by zero.
        _speed = Approach(_speed, (_offset - _lastOffset) / seconds, SpeedTrackingRate, seconds);
    }
    _lastOffset = _offset;
    Content->SetAnchoredPosition(Heading() * _offset);
    if (Bar) ShowOnBar(range);
    ShowCues(range);
}

void ScrollView::Coast(float seconds, float range) {
    // Past an end the offset becomes its own goal, which the clamp below turns into the nearest
    // end. This pulls back both an overpulled drag and a fling that ran too far.
    if (!_goal && (_offset < 0 || _offset > range)) _goal = _offset;
    if (!_goal) {
        _speed = std::abs(_speed) < RestSpeed ? 0 : Approach(_speed, 0, Friction, seconds);
        _offset += _speed * seconds;
        return;
    }
    _speed = 0;
    // Clamped on every frame, because the range follows the sizes of the content and the view and
    // can change during a glide.
    _goal = Clamp(*_goal, 0, range);
    _offset = Approach(_offset, *_goal, GlideRate, seconds);
    // An exponential approach never quite arrives, so the last quarter of a unit is a snap, and
    // SetOffset clears the goal.
    if (std::abs(_offset - *_goal) < RestDistance) SetOffset(*_goal);
}

void ScrollView::FollowBar(float range) {
    const float value = Bar->Value();
    // Only a value other than the one this view left on the bar counts as input. A vertical bar
    // has 0 at the bottom while the offset grows downwards, hence the reversal: 0.75 with a range
    // of 400 gives an offset of 100.
    if (value != _barValue) SetOffset((Horizontal ? value : 1 - value) * range);
}

void ScrollView::ShowOnBar(float range) {
    const float view = GetRect().Size()[Axis()];
    const float progress = InverseLerp(0, range, _offset);
    Bar->GetSceneObject().SetActive(range > 0);
    // A view of 300 with a range of 900 shows 300 of 1200 units, so the handle spans 0.25 of the
    // bar. Very long content stops at the shortest handle.
    Bar->SetHandleSpan(range > 0 ? std::fmax(view / (view + range), ShortestHandle) : 1);
    Bar->SetValueSilently(Horizontal ? progress : 1 - progress);
    // Read back rather than computed, since the bar may clamp or round what it is given; a
    // mismatch would look like input on the next frame.
    _barValue = Bar->Value();
}

void ScrollView::ShowCues(float range) {
    if (StartCue) StartCue->SetActive(_offset > CueSlack);
    if (EndCue) EndCue->SetActive(_offset < range - CueSlack);
}

std::string ScrollView::Validate() const {
    return Content ? "" : "a scroll view needs its Content";
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("Content", &ScrollView::Content).Needed().Field("Horizontal", &ScrollView::Horizontal);
    type.Field("Bar", &ScrollView::Bar).Field("StartCue", &ScrollView::StartCue).Field("EndCue", &ScrollView::EndCue);
    type.Operation("SetOffset", &ScrollView::SetOffset).Operation("TurnPage", &ScrollView::TurnPage);
}
ENGINE_REGISTER(ScrollView);

}  // namespace engine
