/*
 * Passes finger gestures on to wired events when the finger points at this object's touch zone.
 * Enabled subscribes to the gestures whose check flags are set, each handler goes through Relay,
 * and Relay asks IsTouchedObject to aim the raycaster along the finger's ray and cast it. Created
 * may replace the camera with the main one, and that camera is what turns a finger into a ray.
 */
#include "utils/sensing/TouchableObject.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void TouchableObject::Describe(Type<TouchableObject>& type) {
    type.Field("_camera", &TouchableObject::_camera);
    type.Field("_useMainCamera", &TouchableObject::_useMainCamera);
    type.Field("_touchZone", &TouchableObject::_touchZone);
    type.Field("_ignoreUI", &TouchableObject::_ignoreUI);
    type.Field("_raycaster", &TouchableObject::_raycaster);
    type.Field("_checkOnFingerDown", &TouchableObject::_checkOnFingerDown);
    type.Field("OnObjectFingerDown", &TouchableObject::OnObjectFingerDown);
    type.Field("_checkOnFingerUpdate", &TouchableObject::_checkOnFingerUpdate);
    type.Field("OnObjectFingerUpdate", &TouchableObject::OnObjectFingerUpdate);
    type.Field("_checkOnFingerUp", &TouchableObject::_checkOnFingerUp);
    type.Field("OnObjectFingerUp", &TouchableObject::OnObjectFingerUp);
    type.Field("_checkOnFingerTap", &TouchableObject::_checkOnFingerTap);
    type.Field("OnObjectTap", &TouchableObject::OnObjectTap);
}
ENGINE_REGISTER(TouchableObject);

bool TouchableObject::IsTouchedObject(const Finger& finger) {
    constexpr float DrawSeconds = 2;
    const Ray ray = finger.ScreenRay(*_camera);
    _raycaster.SetOriginType(Raycaster::PositionTypes::Vector3);
    _raycaster.OriginVector().SetValue(ray.Origin);
    _raycaster.SetDirectionType(Raycaster::PositionTypes::Vector3);
    _raycaster.DirectionVector().SetValue(ray.Direction);

    const int count = _raycaster.Cast();
    _raycaster.DrawCast(Color::Red, DrawSeconds);
    // Only the first hit counts, so another collider in front of the zone blocks the touch.
    // Testing count first keeps index 0 from being read when nothing was hit, and without a touch
    // zone the answer is false.
    return count > 0 && _touchZone && _raycaster.RaycastHits()[0].Collider == _touchZone;
}

void TouchableObject::Created() {
    if (_useMainCamera) _camera = Camera::Main();
}

void TouchableObject::Enabled() {
    Gestures& gestures = Service<Gestures>();
    if (_checkOnFingerDown) gestures.FingerDown.Add({this, &TouchableObject::OnFingerDown});
    if (_checkOnFingerUpdate) gestures.FingerUpdate.Add({this, &TouchableObject::OnFingerUpdate});
    if (_checkOnFingerUp) gestures.FingerUp.Add({this, &TouchableObject::OnFingerUp});
    if (_checkOnFingerTap) gestures.FingerTap.Add({this, &TouchableObject::OnFingerTap});
}

void TouchableObject::Disabled() {
    Gestures& gestures = Service<Gestures>();
    // Clears all four lists whatever the check flags say now, so a flag switched off since Enabled
    // leaves no handler behind. A flag switched on takes effect the next time Enabled runs.
    for (auto* list : {&gestures.FingerDown, &gestures.FingerUpdate, &gestures.FingerUp, &gestures.FingerTap}) {
        list->RemoveAll(this);
    }
}

void TouchableObject::Relay(const Finger& finger, const FingerEvent& event) {
    // The interface test comes first, so a finger that is ignored costs no cast and leaves the
    // raycaster's aim as it was.
    if (!(_ignoreUI && finger.IsOverInterface()) && IsTouchedObject(finger)) event.Invoke(finger);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
