/*
 * Shows the lose popup in a small scene of its own and checks what buying the skip and closing the
 * popup do to the levels and to the scene. A reload is noticed through Mark, whose reference
 * empties when its scene goes, so Enter has to look it up again after each load.
 */
#include "game/levels/PlayerLosePopup.h"

#include "engine/content/Content.h"
#include "foundation/events/EventController.h"
#include "kit/shop/CurrencyHelper.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace helpful;
using DefaultPopups::PlayerLosePopup;

class PlayerLosePopupTest : public test::EngineTest {
protected:
    PlayerLosePopupTest() {
        LoadScene("[{template: ui/scene_loader}]", "Startup");
        Enter();
    }

    void Enter() {
        LoadScene("[{template: ui/popup_manager}, {name: Mark}]", "Range");
        Mark = Named("Mark");
    }

    Ref<PlayerLosePopup> Show() {
        EventController::Invoke(DefaultEventMessage::ShowPopupByEnum, PopupNames::PlayerLosePopup, MessageArguments{});
        RunSeconds(0.5);
        return FindInScene<PlayerLosePopup>();
    }

    bool Reloads() {
        // False means that no reload came within 4 s.
        return RunUntil([&] { return !Mark; }, 4);
    }

    Ref<SceneObject> Mark;
};

TEST_F(PlayerLosePopupTest, OnePurchaseSkipsOneLevelHoweverOftenItWasShown) {
    const auto game = Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info");
    game->SelectLevel(4);
    CurrencyHelper::SaveCurrency(CurrencyTypes::Hard, 50);
    // Shown twice before the single click: level 4 must give way to 5, not to 6.
    Show();
    Show()->FindInChildren<ShopItem>()->BuyButton->Click();

    EXPECT_TRUE(Reloads());
    EXPECT_EQ(game->LevelItemInfo->ID(), 5);
    EXPECT_EQ(LevelItemHelper::GetLevelItemState(4), LevelItemStates::Completed);
    EXPECT_EQ(LevelItemHelper::GetLevelItemState(5), LevelItemStates::Opened);
}

TEST_F(PlayerLosePopupTest, ClosingItReloadsTheSceneButLeavingTheSceneDoesNot) {
    ASSERT_TRUE(Show());
    // Leaves with the popup still open; Enter takes the new Mark, so a late reload would show.
    Enter();
    EXPECT_FALSE(Reloads());

    Show()->ClosePopup();
    EXPECT_TRUE(Reloads());
    EXPECT_NE(LevelItemHelper::GetLevelItemState(0), LevelItemStates::Completed);
}

}  // namespace
