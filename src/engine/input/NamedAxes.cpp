#include "engine/input/NamedAxes.h"

#include <stdexcept>

#include "engine/core/Phase.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"

namespace engine {

NamedAxes::NamedAxes() {
    Update();  // also makes the devices join the frame first
    OnPhase(Phase::Input).Add({_lifeline, [this] { Update(); }});
    OnPhase(Phase::StepBegin).Add({_lifeline, [this] { Ramp(); }});
}

const NamedAxes::State& NamedAxes::Find(std::string_view name) const {
    const auto found = _states.find(name);
    if (found == _states.end()) throw std::invalid_argument(fmt::format("The input map has no axis '{}'", name));
    return found->second;
}

void NamedAxes::Update() {
    DeviceSet everything{.KeyboardAndMouse = true};
    for (const Pad& pad : Service<Input>().Pads()) everything.PadIds.push_back(pad.Id());

    for (const auto& [name, axis] : InputMap::Get().Axes) {
        State& state = _states[name];
        state.Reading = axis.Read(everything);
        state.KeySpeed = axis.KeySpeed;
        state.Button.Report(state.Reading.Total() > 0.5f);
        state.Button.Latch();

        if (!std::isfinite(axis.KeySpeed)) state.Keys = state.Reading.Keys;
        state.Value = Binding::Reading{state.Keys, state.Reading.Analog, state.Reading.Travel}.Total();
    }
}

void NamedAxes::Ramp() {
    for (auto& [name, state] : _states) {
        if (!std::isfinite(state.KeySpeed)) continue;
        const float target = state.Reading.Keys;
        const float start = state.Keys * target < 0 ? 0 : state.Keys;  // a reversal starts from the middle
        // The step's share of unscaled time, so that slow motion ramps as it did, by the seconds the player waits.
        state.Keys = MoveTowards(start, target, state.KeySpeed * Time::UnscaledDelta());
        state.Value = Binding::Reading{state.Keys, state.Reading.Analog, state.Reading.Travel}.Total();
    }
}

}  // namespace engine
