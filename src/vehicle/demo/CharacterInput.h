#pragma once

#include "engine/Core.h"
#include "engine/input/Binding.h"

namespace Rudvane {

class ButtonCustom;
class MobileStickUI;

/// What the player asks of the walking character, from keys, a pad or the touch controls, which are optional.
class CharacterInput : public engine::Component {
public:
    std::string HorizontalMoveAxis = "Horizontal";
    std::string VerticalMoveAxis = "Vertical";
    std::string HorizontalViewAxis = "Mouse X";
    std::string VerticalViewAxis = "Mouse Y";
    engine::Key EnterExitKeyboardKey = engine::Key::F;
    engine::PadButton EnterExitGamepadKey = engine::PadButton::Y;

    engine::Ref<engine::SceneObject> PfrentForUI;  ///< shown only on touch devices
    engine::Ref<MobileStickUI> MoveStick;
    engine::Ref<MobileStickUI> ViewStick;
    float MobileViewMultiplier = 10;
    engine::Ref<ButtonCustom> EntrerInCarBtn;

    engine::CallbackList<> OnEntrerInCar;

    engine::Vector2 MoveInput() const { return _moveInput; }
    /// Degrees in this frame.
    engine::Vector2 ViewInput() const { return _viewInput; }

    static void Describe(engine::Type<CharacterInput>& type);

protected:
    void Started() override;
    void FrameStep() override;

private:
    engine::Vector2 _moveInput;
    engine::Vector2 _viewInput;
};

}  // namespace Rudvane
