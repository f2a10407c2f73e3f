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
        Binding::Reading reading = axis.Read(everything);
        state.Button.Report(reading.Total() > 0.5f);
        state.Button.Latch();

        if (std::isfinite(axis.KeySpeed)) {
            const float start = state.Keys * reading.Keys < 0 ? 0 : state.Keys;  // a reversal starts from the middle
            reading.Keys = MoveTowards(start, reading.Keys, axis.KeySpeed * Time::UnscaledDelta());
        }
        state.Keys = reading.Keys;
        state.Value = reading.Total();
    }
}

}  // namespace engine
