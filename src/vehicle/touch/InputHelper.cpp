/*
 * Answers the on-screen controls from the engine's input service, with the mouse in place of a
 * finger off mobile platforms.
 */
#include "vehicle/touch/InputHelper.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "vehicle/core/Settings.h"

namespace Rudvane {

using namespace engine;

Vector3 InputHelper::GetAccelerometerData() {
    return Service<Input>().Tilt();
}

Vector2 InputHelper::GetNearestTouchPosition(Vector2 pos) {
    const Input& input = Service<Input>();
    if (!GameSettings::IsMobilePlatform()) return input.MousePosition();
    // Without touches min_element would return the end, which must not be dereferenced.
    if (input.Touches().empty()) return Vector2::Zero;
    // Squared lengths order the touches as lengths do, without the root.
    const auto distance = [&](const Touch& touch) { return (touch.Position - pos).LengthSquared(); };
    return std::ranges::min_element(input.Touches(), {}, distance)->Position;
}

bool InputHelper::EscapeWasPresed() {
    return Service<Input>().Button(Key::Escape).Pressed();
}

int InputHelper::GetGamepadNames(std::vector<std::string>& names) {
    names.clear();
    return 0;
}

}  // namespace Rudvane
