/*
 * Turns an object about the vertical axis by the horizontal movement of a held pointer, measured
 * each frame as a share of the screen's width.
 */
#include "game/menu/CarModelRotator.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "utils/helpers/UIHelper.h"

namespace MainMenu {

using namespace engine;

void CarModelRotator::Describe(Type<CarModelRotator>& type) {
    type.Field("RotateSpeed", &CarModelRotator::RotateSpeed, ranges::Angles);
    type.Field("SmoothDampTime", &CarModelRotator::SmoothDampTime, ranges::Durations);
}
ENGINE_REGISTER(CarModelRotator);

void CarModelRotator::FrameStep() {
    const Input& input = Service<Input>();
    const float x = input.PointerPosition().x;
    // The exchange stores the new position even in frames that return below, so a later drag
    // starts from a fresh value. Moving from 400 to 592 pixels on a screen 1920 wide gives 0.1.
    const float dragged = (x - std::exchange(_previousDragX, x)) / Service<Screen>().Size().x;
    // The frame of the press is left out because its difference still reaches back to where the
    // pointer was before.
    if (!input.Pointer().Held() || input.Pointer().Pressed() || HelpfulScripts::UIHelper::IsMouseOverUI()) return;
    GetTransform().SetEulerAngles(GetTransform().EulerAngles() + Vector3::Up * (dragged * Time::Delta() * RotateSpeed));
}

}  // namespace MainMenu
