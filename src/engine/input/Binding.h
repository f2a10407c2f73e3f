#pragma once

#include <string>
#include <vector>

#include "engine/content/Type.h"
#include "engine/input/Controls.h"

namespace engine {

/// One key, button or axis of some device. In content: a key's SDL name, or "Pad A", "Pad LeftX", "Mouse Left",
/// "Mouse X", "Mouse Y", "Mouse Wheel", or "Custom Name" for an element of a custom controller.
struct Control {
    enum class Kind { Key, MouseButton, MouseX, MouseY, MouseWheel, PadButton, PadAxis, Custom };

    Kind Of = Kind::Key;
    int Code = 0;         ///< the `Key`, `MouseButton`, `PadButton` or `PadAxis`
    std::string Element;  ///< of a custom controller
};

ENGINE_PLAIN_CODEC(Control);
ENGINE_PLAIN_CODEC(Key);        ///< by its SDL name
ENGINE_PLAIN_CODEC(PadButton);  ///< as a control: "Pad A"

class CustomController;

/// The devices from which a binding is read.
struct DeviceSet {
    bool KeyboardAndMouse = false;
    std::vector<int> PadIds;
    std::vector<const CustomController*> CustomControllers;
};

/// The controls that push one value up and those that push it down.
struct Binding {
    /// What the controls say now, in parts that callers treat differently.
    struct Reading {
        float Keys = 0;    ///< -1, 0 or 1
        float Analog = 0;  ///< -1 to 1: pads and custom controllers
        float Travel = 0;  ///< unbounded: a tenth of the mouse's way in pixels, or wheel notches

        float Total() const { return Clamp(Keys + Analog, -1, 1) + Travel; }
    };

    std::vector<Control> Positive;
    std::vector<Control> Negative;

    Reading Read(const DeviceSet& devices) const;

    static void Describe(Type<Binding>& type);
};

}  // namespace engine
