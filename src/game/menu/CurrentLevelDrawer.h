#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/garage/CarLibrary.h"
#include "game/levels/GameInfo.h"

namespace Manager {
class CarChanger;
}

namespace MainMenu::UI {

/// Shows the number of the level that play will start, and the vehicle that will drive it: the selected one of the
/// level's kind, whatever the garage shows.
class CurrentLevelDrawer : public engine::Component {
public:
    static void Describe(engine::Type<CurrentLevelDrawer>& type);

protected:
    void Enabled() override;
    void Started() override { Draw(); }
    void Disabled() override;

private:
    void Draw();
    void Redraw(engine::Ref<Data::CarData>) { Draw(); }

    engine::Ref<Tavrolin::Scripts::DataAssets::GameInfo> _gameInfo;
    engine::Ref<engine::Text> _levelTextField;
    engine::Ref<Data::CarLibrary> _library;  ///< none: the number alone
    engine::Ref<Manager::CarChanger> _carChanger;
};

}  // namespace MainMenu::UI
