/*
 * Gives the garage tests the actions of a player: loading a scene, tapping a widget by its name
 * and buying from a card. Both kinds of tap go through PressAt, which waits after each one, so a
 * test can check the result at once.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Sight.h"
#include "foundation/saving/SaveController.h"
#include "game/economy/BalanceManager.h"
#include "game/garage/CarChanger.h"
#include "support/InterfaceTest.h"

namespace test {

/// The game's own menu scene, used as a player uses it.
class MenuTest : public InterfaceTest {
protected:
    using Balance = Morvane::Scripts::Manager::BalanceManager;
    using Saves = helpful::SaveController;

    void Enter(std::string_view scene) {
        engine::Scenes::Load(scene);
        RunFrames(4);
    }

    void OpenMenuWith(int money) {
        // Saved before the scene loads, so that the menu opens with this balance.
        Saves::Save(Balance::BALANCE_SAVE_KEY, money);
        Enter("Menu");
    }

    /// Taps the widget of that name that is in sight, and lets what it opens settle.
    void Press(std::string_view name, int times = 1) {
        for (int press = 0; press < times; ++press) {
            const engine::SightedWidget widget = engine::Sight::FindByName(name);
            // A failure here ends Press but not the test that called it.
            ASSERT_EQ(widget.State, engine::Reach::Reachable) << name;
            PressAt(widget.Centre);
        }
    }

    /// Taps the buy button of a card.
    void Buy(std::string_view card) {
        // Inactive widgets are included, so the button of a card that is already owned is still
        // found and its place tapped.
        for (const auto& widget : Named(card)->FindAllInChildren<engine::RectTransform>(engine::Inactive::Include)) {
            if (widget->GetSceneObject().Name() == "Buy") return PressAt(widget->ScreenBounds().Center());
        }
        FAIL() << card << " has no buy button";
    }

    static bool InSight(std::string_view name) {
        return engine::Sight::FindByName(name).State == engine::Reach::Reachable;
    }

    static engine::Ref<Manager::CarChanger> Garage() { return On<Manager::CarChanger>("Garage"); }
    // Tests compare this record with the garage's own and change it, so both must be the same
    // object.
    static engine::Ref<Data::CarData> Record(const std::string& model) {
        return engine::Content::Load<Data::CarData>("garage/vehicles/" + model);
    }

private:
    void PressAt(engine::Vector2 position) {
        Touch(0, position);
        Lift(0);
        RunSeconds(0.4);
    }
};

}  // namespace test
