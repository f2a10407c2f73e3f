#pragma once

#include "game/levels/GameInfo.h"
#include "game/startup/OnInitializerComplete.h"
#include "kit/levels/ItemViewsListCreator.h"
#include "kit/levels/LevelItemView.h"
#include "kit/popups/PopupUI.h"

namespace engine {
class Scrollbar;
}

namespace Tavrolin::Scripts::UI::Popups {

/// The list of levels, six to a row. It takes one choice, and leaves only when the popup manager is told to close it.
class LevelsPopup : public helpful::PopupUI, public helpful::ItemCollectionUser {
public:
    engine::Ref<Utils::OnInitializerComplete> InitializerComplete;  ///< loads the level scene
    engine::Ref<engine::Scrollbar> Scroller;

    void InitializePopup(engine::Ref<helpful::PopupInfo>, const helpful::MessageArguments&) override;
    void ClosePopup() override;

    void OnLevelsCreated();
    void OnLevelSelected(engine::Ref<helpful::LevelItemView> view);
    /// Scrolls to the current level's row.
    void ScrollToLatest();

    /// It scrolls by the levels of the list, whatever the collection says.
    std::string Validate() const override { return MissingList("LevelsPopup", true); }
    static void Describe(engine::Type<LevelsPopup>& type);

protected:
    void Enabled() override;

private:
    /// Of the level being played or chosen; otherwise of the latest one open.
    int CurrentIndex() const;

    engine::Ref<DataAssets::GameInfo> _gameInfo;
    engine::Ref<helpful::ItemViewsListCreator> _levelsListCreator;
    bool _levelSelected = false;
};

}  // namespace Tavrolin::Scripts::UI::Popups
