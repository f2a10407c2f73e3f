/*
 * Animates two kinds of menu object, frame by frame. The rotator adds a turn to the present
 * angles, so its result builds up over time. The symbol instead works out its offset from a
 * running time and adds it to a fixed starting place.
 */
#include "game/menu/MenuMotion.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "utils/helpers/UIHelper.h"

namespace MainMenu {

using namespace engine;

void CarModelRotator::Describe(Type<CarModelRotator>& type) {
    type.Field("RotateSpeed", &CarModelRotator::RotateSpeed);
    type.Field("SmoothDampTime", &CarModelRotator::SmoothDampTime);
}
ENGINE_REGISTER(CarModelRotator);

void CarModelRotator::FrameStep() {
    const Input& input = Service<Input>();
    const float x = input.PointerPosition().x;
    // The difference is divided by the screen's width, so the same share of the screen counts
    // equally at any resolution; a move to the left is negative.
    const float dragged = (x - std::exchange(_previousDragX, x)) / Service<Screen>().Size().x;
    // Returning here leaves the angles alone, but the pointer position has already been recorded.
    if (!input.Pointer().Held() || input.Pointer().Pressed() || HelpfulScripts::UIHelper::IsMouseOverUI()) return;
    GetTransform().SetEulerAngles(GetTransform().EulerAngles() + Vector3::Up * (dragged * Time::Delta() * RotateSpeed));
}

namespace UI {

void InfinitySymbolMovement::Describe(Type<InfinitySymbolMovement>& type) {
    type.Field("Speed", &InfinitySymbolMovement::Speed);
    type.Field("XScale", &InfinitySymbolMovement::XScale);
    type.Field("YScale", &InfinitySymbolMovement::YScale);
}
ENGINE_REGISTER(InfinitySymbolMovement);

// At t = π/2 the scale is 2 / (3 + 1) = 0.5 and both x and y are 0, the crossing in the middle.
// The denominator stays between 2 and 4, so it cannot reach zero.
void InfinitySymbolMovement::SetPos() {
    scale = 2 / (3 - std::cos(2 * t));
    x = XScale * scale * std::cos(t);
    y = YScale * scale * std::sin(2 * t);
}

void InfinitySymbolMovement::FrameStep() {
    t += Time::Delta() * Speed;
    SetPos();
    // Built from the original place, not the present one, so the offsets do not add up.
    GetTransform().SetLocalPosition(_originalPosition + Vector3(x, y, 0));
}

}  // namespace UI
}  // namespace MainMenu
