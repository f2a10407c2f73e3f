#pragma once

#include "engine/ui/Selectable.h"
#include "foundation/saving/Loaders.h"

namespace UI {

/// Keeps its object only on a touch device.
class ShownOnTouchDevices : public engine::Component {
protected:
    void Enabled() override;  // not at start, by when a dialog has been laid out with the object in it
};

/// Keeps its object only where an accelerometer has reported, or with `Present` false only where none has.
class ShownWithTilt : public engine::Component {
public:
    bool Present = true;

    static void Describe(engine::Type<ShownWithTilt>& type);

protected:
    void Enabled() override;
};

/// The saved layout of the on-screen controls, which are the buttons where a saved tilt layout could not steer. The
/// saved choice itself is kept for a device that tilts.
class TouchLayoutLoader : public Tavrolin::Scripts::HelpfulScripts::Utils::SaveLoadEvents::Loaders::LoaderInt {
public:
    static constexpr int Buttons = 0;
    static constexpr int Tilt = 1;

protected:
    int Usable(int saved) const override;
};

/// Keeps its object only below a car that has a boost.
class ShownWithBoost : public engine::Component {
protected:
    void Started() override;
};

/// Holds an element of a custom controller while it is pressed, so that the input map sees it like a key.
class OnScreenButton : public engine::Selectable {
public:
    int ControllerId = 0;
    std::string Element;
    float Value = 1;

    OnScreenButton() { Navigable = false; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    static void Describe(engine::Type<OnScreenButton>& type);

protected:
    void Disabled() override;

private:
    void SetHeld(bool held) const;
};

}  // namespace UI
