#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuController.h"

namespace MainMenu {

/// Opens its tab, or closes it when it is open. Its label is on its own object, and its first child is the highlight.
class MainMenuTabButton : public engine::Component {
public:
    MainMenuTabs Tab = MainMenuTabs::None;

    static void Describe(engine::Type<MainMenuTabButton>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void OnClick();
    void OnTabButtonClicked(MainMenuTabs tab);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::SceneObject> _tabFocusObj;
    engine::Color _defaultTextColor;
    bool _isActive = false;
};

}  // namespace MainMenu
