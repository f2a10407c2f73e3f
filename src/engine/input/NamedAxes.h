#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Owner.h"
#include "engine/core/Service.h"
#include "engine/input/Binding.h"
#include "engine/input/LatchedButton.h"

namespace engine {

/// The input map's named axes in this frame. Reach it as `Service<NamedAxes>()`. An unknown name throws. Keys ramp an
/// axis that has a key speed in the physics steps, where the vehicles read it, so that a key held for the same time
/// gives the same ramp at every frame rate; pads and the mouse reach it once a frame.
class NamedAxes {
public:
    NamedAxes();

    float Axis(std::string_view name) const { return Find(name).Value; }
    /// The axis as a button, held while its controls are more than half way up.
    const LatchedButton& Button(std::string_view name) const { return Find(name).Button; }

private:
    struct State {
        Binding::Reading Reading;  ///< what the controls say in this frame
        float KeySpeed = 0;        ///< units per second of unscaled time
        float Keys = 0;            ///< the keys' share, on its way to what they say
        float Value = 0;
        LatchedButton Button;
    };

    const State& Find(std::string_view name) const;
    void Update();
    void Ramp();

    Lifeline _lifeline;
    std::map<std::string, State, std::less<>> _states;
};

}  // namespace engine
