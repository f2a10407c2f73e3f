#pragma once

#include "engine/ui/Canvas.h"
#include "foundation/Namespaces.h"
#include "utils/input/InputInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// For recording gameplay in debug mode: one input hides and shows the interface, another reloads the scene.
class GameplayShowcaser : public engine::Component {
public:
    std::vector<engine::Ref<engine::Canvas>> _uiCanvases;
    bool _uiDeactivatedOnStart = false;
    InputExtensions::InputInfo _uiSwitchInputInfo;
    InputExtensions::InputInfo _sceneReloadInputInfo;

    static void Describe(engine::Type<GameplayShowcaser>& type);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void OnInput(const engine::ActionEvent& event);
    void ShowCanvases(bool shown);

    bool _isCanvasEnabled = true;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
