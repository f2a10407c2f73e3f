#pragma once

#include "engine/input/Controls.h"
#include "engine/input/LatchedButton.h"

#include <array>
#include <string>

namespace engine {

/// A game pad in one frame. An unplugged pad stays listed until its releases have been seen.
class Pad {
public:
    Pad(int id, std::string name) : _id(id), _name(std::move(name)) {}

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    bool IsConnected() const { return _connected; }
    const LatchedButton& Button(PadButton button) const { return _buttons[static_cast<std::size_t>(button)]; }
    float Axis(PadAxis axis) const { return _axes[static_cast<std::size_t>(axis)]; }
    /// A button is down, or a stick or trigger is more than half way.
    bool AnyHeld() const;

private:
    friend class Input;

    void ReportButton(PadButton button, bool down);
    void ReportAxis(PadAxis axis, float value);
    void ReleaseAll();
    void Latch();
    bool HasNothingToShow() const;

    int _id;
    std::string _name;
    bool _connected = true;
    std::array<LatchedButton, PadButtonCount> _buttons{};
    std::array<float, PadAxisCount> _axes{};
    std::array<float, PadAxisCount> _reportedAxes{};
};

}  // namespace engine
