/*
 * Gathers the walking character's input on each frame from keys, pads, named axes and touch
 * controls. Movement and view are stored for others to read through MoveInput and ViewInput, while
 * the wish to get into a car is announced through OnEntrerInCar.
 */
#include "vehicle/demo/CharacterInput.h"

#include "engine/input/Input.h"
#include "engine/input/NamedAxes.h"
#include "vehicle/core/Settings.h"
#include "vehicle/touch/ButtonCustom.h"
#include "vehicle/touch/MobileStickUI.h"

namespace Rudvane {

using namespace engine;

void CharacterInput::Describe(Type<CharacterInput>& type) {
    type.Field("HorizontalMoveAxis", &CharacterInput::HorizontalMoveAxis);
    type.Field("VerticalMoveAxis", &CharacterInput::VerticalMoveAxis);
    type.Field("HorizontalViewAxis", &CharacterInput::HorizontalViewAxis);
    type.Field("VerticalViewAxis", &CharacterInput::VerticalViewAxis);
    type.Field("EnterExitKeyboardKey", &CharacterInput::EnterExitKeyboardKey);
    type.Field("EnterExitGamepadKey", &CharacterInput::EnterExitGamepadKey);
    type.Field("PfrentForUI", &CharacterInput::PfrentForUI);
    type.Field("MoveStick", &CharacterInput::MoveStick);
    type.Field("ViewStick", &CharacterInput::ViewStick);
    type.Field("MobileViewMultiplier", &CharacterInput::MobileViewMultiplier, ranges::Factors);
    type.Field("EntrerInCarBtn", &CharacterInput::EntrerInCarBtn);
}
ENGINE_REGISTER(CharacterInput);

void CharacterInput::Started() {
    // The touch button raises the same callback as the key and the pad, so listeners need not tell
    // them apart.
    if (EntrerInCarBtn) EntrerInCarBtn->OnClick.Add({this, [this] { OnEntrerInCar.Invoke(); }});
    if (PfrentForUI) PfrentForUI->SetActive(GameSettings::IsMobilePlatform());
}

void CharacterInput::FrameStep() {
    const Input& input = Service<Input>();
    if (input.Button(EnterExitKeyboardKey).Pressed() || input.AnyPadPressed(EnterExitGamepadKey))
        OnEntrerInCar.Invoke();

    const NamedAxes& axes = Service<NamedAxes>();
    // A stick that is held replaces the axes rather than adding to them.
    const bool movesByStick = MoveStick && MoveStick->IsPressed();
    _moveInput =
        movesByStick ? MoveStick->InputValue() : Vector2(axes.Axis(HorizontalMoveAxis), axes.Axis(VerticalMoveAxis));

    // The view stick also takes over while a finger is anywhere on the screen, so the view axes
    // are not read during a touch meant for something else.
    const bool looksByStick = ViewStick && (ViewStick->IsPressed() || !input.Touches().empty());
    // Only the stick is scaled: with the default multiplier of 10, a deflection of 0.5 gives 5
    // degrees in this frame, while the axes are taken as they are.
    _viewInput = looksByStick ? ViewStick->InputValue() * MobileViewMultiplier
                              : Vector2(axes.Axis(HorizontalViewAxis), axes.Axis(VerticalViewAxis));
}

}  // namespace Rudvane
