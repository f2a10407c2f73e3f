/*
 * Keeps a queue of strokes and turns it into at most one touch per finger in each frame. Reports
 * add a stroke or change the finger's open one, whose Outcome is still `Moved`. Latch then
 * advances the strokes and drops those whose end it has shown.
 */
#include "engine/input/TouchScreen.h"

#include <algorithm>

namespace engine {

void TouchScreen::ReportDown(int fingerId, Vector2 position) {
    if (Stroke* stroke = FindOpenStroke(fingerId)) {
        stroke->Latest = position;
    } else {
        _strokes.push_back({.FingerId = fingerId, .Shown = position, .Latest = position});
    }
}

void TouchScreen::ReportUp(int fingerId) {
    if (Stroke* stroke = FindOpenStroke(fingerId)) stroke->Outcome = TouchPhase::Ended;
}

void TouchScreen::CancelAll() {
    for (Stroke& stroke : _strokes) {
        // A stroke that has ended but is not yet shown keeps its `Ended`.
        if (stroke.Outcome == TouchPhase::Moved) stroke.Outcome = TouchPhase::Cancelled;
    }
}

void TouchScreen::Latch() {
    _touches.clear();
    // Finger 0 tapped twice between frames shows as `Began`, `Ended`, `Began`, `Ended` over four
    // frames.
    for (auto stroke = _strokes.begin(); stroke != _strokes.end();) {
        // A finger that came down again waits until its earlier stroke has been seen to end.
        const auto sameFinger = [&](const Touch& touch) { return touch.FingerId == stroke->FingerId; };
        if (std::any_of(_touches.begin(), _touches.end(), sameFinger)) {
            ++stroke;
            continue;
        }
        _touches.push_back(Advance(*stroke));
        stroke = _touches.back().IsDown() ? stroke + 1 : _strokes.erase(stroke);
    }
}

TouchScreen::Stroke* TouchScreen::FindOpenStroke(int fingerId) {
    for (Stroke& stroke : _strokes) {
        if (stroke.FingerId == fingerId && stroke.Outcome == TouchPhase::Moved) return &stroke;
    }
    return nullptr;
}

Touch TouchScreen::Advance(Stroke& stroke) {
    if (!stroke.BeginningShown) {
        stroke.BeginningShown = true;
        // The first frame leaves later news for the next: a finger down at x 10, moved to 30 and
        // lifted between two frames is `Began` at 10, then `Ended` at 30 with a Delta of 20.
        return {.FingerId = stroke.FingerId, .Phase = TouchPhase::Began, .Position = stroke.Shown};
    }
    const bool resting = stroke.Outcome == TouchPhase::Moved && stroke.Latest == stroke.Shown;
    const Touch touch{.FingerId = stroke.FingerId,
                      .Phase = resting ? TouchPhase::Stationary : stroke.Outcome,
                      .Position = stroke.Latest,
                      .Delta = stroke.Latest - stroke.Shown};
    stroke.Shown = stroke.Latest;
    return touch;
}

}  // namespace engine
