#pragma once

#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "utils/sensing/Raycaster.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Raises wired events for the fingers whose ray into the scene meets its touch zone first.
class TouchableObject : public engine::Component {
public:
    using FingerEvent = engine::WiredEvent<const engine::Finger&>;

    FingerEvent OnObjectFingerDown;
    FingerEvent OnObjectFingerUpdate;
    FingerEvent OnObjectFingerUp;
    FingerEvent OnObjectTap;

    bool IsTouchedObject(const engine::Finger& finger);

    void OnFingerDown(const engine::Finger& finger) { Relay(finger, OnObjectFingerDown); }
    void OnFingerUpdate(const engine::Finger& finger) { Relay(finger, OnObjectFingerUpdate); }
    void OnFingerUp(const engine::Finger& finger) { Relay(finger, OnObjectFingerUp); }
    void OnFingerTap(const engine::Finger& finger) { Relay(finger, OnObjectTap); }

    static void Describe(engine::Type<TouchableObject>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void Relay(const engine::Finger& finger, const FingerEvent& event);

    engine::Ref<engine::Camera> _camera;
    bool _useMainCamera = false;
    engine::Ref<engine::Collider> _touchZone;
    bool _ignoreUI = false;  ///< leave fingers over the interface alone
    Raycaster _raycaster;    ///< its origin and direction are overwritten with the finger's ray
    bool _checkOnFingerDown = false;
    bool _checkOnFingerUpdate = false;
    bool _checkOnFingerUp = false;
    bool _checkOnFingerTap = false;
};

/// Questions about a touch.
class TouchExtension {
public:
    /// Never: where a touch began is not tested against the interface.
    static bool IsTouchStartOverUI(const engine::Touch&) { return false; }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
