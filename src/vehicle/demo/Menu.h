#pragma once

#include "engine/Core.h"
#include "engine/platform/Screen.h"
#include "vehicle/core/helpers/ValueTypes.h"

namespace engine {
class Button;
}

namespace Rudvane {

/// The demo's main menu, whose buttons load scenes. Over a running scene, Escape shows and hides it.
class Menu : public engine::Component {
public:
    /// A button and the scene that it loads.
    struct ButtonScene {
        engine::Ref<engine::Button> Btn;
        SceneField Scene;

        static void Describe(engine::Type<ButtonScene>& type);
    };

    std::vector<ButtonScene> ButtonScenes;
    bool CanHideMainMenu = false;  ///< it then starts hidden
    engine::Ref<engine::SceneObject> MainParent;
    engine::Ref<engine::SceneObject> SplitScreenParent;        ///< optional; hidden, as there is no split screen
    engine::Ref<engine::SceneObject> HelpTextGO;               ///< optional; hidden on touch devices
    engine::CursorLock CursorMode = engine::CursorLock::None;  ///< while the menu is hidden

    static void Describe(engine::Type<Menu>& type);
    /// Each entry must have a button to wire.
    std::string Validate() const override;

protected:
    void Created() override;
    void Started() override;
    void FrameStep() override;

private:
    void Show(bool shown);
};

}  // namespace Rudvane
