/*
 * Turns each frame's touches and left mouse button into callbacks for fingers. In the Actions
 * phase, Update passes each touch, then the mouse as one more finger, to Follow, which keeps one
 * Finger per id from its first frame to its last. Update reads what Input has latched.
 */
#include "engine/input/Gestures.h"

#include <algorithm>

#include "engine/core/Phase.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

constexpr float MaxTapSeconds = 0.2f;
constexpr float MaxTapInches = 0.25f;

bool IsTap(const Finger& finger) {
    // Dividing by the dots per inch gives the same reach on every screen: at 160 dpi, a quarter
    // inch is 40 pixels.
    const float inches = Distance(finger.StartPosition, finger.ScreenPosition) / Service<Screen>().Dpi;
    return finger.Age <= MaxTapSeconds && inches <= MaxTapInches;
}

}  // namespace

bool Finger::IsOverInterface() const {
    return Service<EventSystem>().IsPointerOverInterface(ScreenPosition);
}

Ray Finger::ScreenRay(const Camera& camera) const {
    return camera.ScreenRay(ScreenPosition);
}

Gestures::Gestures() {
    Service<Input>();
    OnPhase(Phase::Actions).Add({_lifeline, [this] { Update(); }});
}

void Gestures::Update() {
    const Input& input = Service<Input>();
    for (const Touch& touch : input.Touches()) Follow(touch);

    const LatchedButton& button = input.Button(MouseButton::Left);
    // An idle button must stop here, or the choice below would make it `Ended` and raise a tap in
    // every idle frame.
    if (!button.Held() && !button.Released()) return;
    const TouchPhase phase = button.Pressed() ? TouchPhase::Began
                             : button.Held()  ? TouchPhase::Moved
                                              : TouchPhase::Ended;
    Follow({.FingerId = Finger::MouseId, .Phase = phase, .Position = input.MousePosition()});
}

void Gestures::Follow(const Touch& touch) {
    auto known =
        std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.Id == touch.FingerId; });
    const bool isNew = known == _fingers.end();
    if (isNew) {
        known = _fingers.insert(known, {.Id = touch.FingerId, .StartPosition = touch.Position});
    } else {
        known->Age += Time::UnscaledDelta();
    }
    known->ScreenPosition = touch.Position;
    // Handlers get a copy, since the erase below invalidates `known`.
    const Finger finger = *known;
    if (!touch.IsDown()) _fingers.erase(known);

    if (isNew) FingerDown.Invoke(finger);
    FingerUpdate.Invoke(finger);
    // A cancelled touch raises FingerUp but no tap.
    if (touch.Phase == TouchPhase::Ended && IsTap(finger)) FingerTap.Invoke(finger);
    if (!touch.IsDown()) FingerUp.Invoke(finger);
}

}  // namespace engine
