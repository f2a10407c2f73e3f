#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/levels/GameInfo.h"

namespace MainMenu::UI {

/// Shows the number of the level that play will start.
class CurrentLevelDrawer : public engine::Component {
public:
    static void Describe(engine::Type<CurrentLevelDrawer>& type);

protected:
    void Enabled() override { Draw(); }
    void Started() override { Draw(); }

private:
    void Draw();

    engine::Ref<Tavrolin::Scripts::DataAssets::GameInfo> _gameInfo;
    engine::Ref<engine::Text> _levelTextField;
};

}  // namespace MainMenu::UI
