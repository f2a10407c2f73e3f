/*
 * Lets the player pick a level and starts it. Enabling asks the list creator for the item views,
 * and its callback subscribes to each view and puts the focus on the current level. A pick is
 * written to the shared game info, from which the current index is read as well, and then the
 * level scene is loaded.
 */
#include "game/levels/LevelsPopup.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace Tavrolin::Scripts::UI::Popups {

using namespace engine;
using helpful::LevelItemView;

void LevelsPopup::Describe(Type<LevelsPopup>& type) {
    type.Extends<PopupUI>();
    DescribeCollection(type);
    type.Field("_gameInfo", &LevelsPopup::_gameInfo);
    type.Field("_levelsListCreator", &LevelsPopup::_levelsListCreator).Needed();
    type.Field("InitializerComplete", &LevelsPopup::InitializerComplete);
    type.Field("Scroller", &LevelsPopup::Scroller);
}
ENGINE_REGISTER(LevelsPopup);

void LevelsPopup::InitializePopup(Ref<helpful::PopupInfo>, const helpful::MessageArguments& args) {
    PopupUI::InitializePopup(nullptr, args);
}

void LevelsPopup::Enabled() {
    _levelsListCreator->CreateItemViews({this, &LevelsPopup::OnLevelsCreated});
    ScrollToLatest();
}

void LevelsPopup::OnLevelsCreated() {
    const int current = CurrentIndex();
    const auto& views = _levelsListCreator->ItemViews();
    for (const auto& view : views) {
        view.As<LevelItemView>()->OnLevelSelected.Add({this, &LevelsPopup::OnLevelSelected});
    }
    // Keys and pads start on the current level, as the list is scrolled to it.
    if (current < std::ssize(views) && views[static_cast<std::size_t>(current)]) {
        if (const Ref<Selectable> button = views[static_cast<std::size_t>(current)]->Find<Selectable>()) {
            Service<Navigator>().Select(*button);
        }
    }
    ScrollToLatest();
}

// Falls back to the last completed level when no level is set or the one set is not in this list,
// so the index does not depend on a stale choice.
int LevelsPopup::CurrentIndex() const {
    const auto& levels = ItemInfoList()->Objects();
    const Ref<helpful::LevelItemInfo> current = _gameInfo->LevelItemInfo;
    const auto found = std::find(levels.begin(), levels.end(), current);
    return current && found != levels.end() ? static_cast<int>(found - levels.begin())
                                            : helpful::LevelItemHelper::GetLastCompletedLevelID(*ItemInfoList());
}

// Only takes this popup's handlers off the views, skipping views that are gone; the base
// `ClosePopup` is not called.
void LevelsPopup::ClosePopup() {
    for (const auto& view : _levelsListCreator->ItemViews()) {
        if (view) view.As<LevelItemView>()->OnLevelSelected.RemoveAll(this);
    }
}

void LevelsPopup::ScrollToLatest() {
    constexpr float PerRow = 6;
    const float row = std::ceil(static_cast<float>(CurrentIndex()) / PerRow);
    const float rows = std::ceil(static_cast<float>(ItemInfoList()->Objects().size()) / PerRow);
    // The value is 1 at the top. Index 13 of 30 levels gives row 3 of 5 and so 1 - 2/5 = 0.6.
    // Index 0 gives row 0, which would exceed 1 without the clamp, and an empty list must not
    // divide by zero.
    Scroller->SetValue(rows > 0 ? Clamp01(1 - (row - 1) / rows) : 1);
}

void LevelsPopup::OnLevelSelected(Ref<LevelItemView> view) {
    // The state is tested first, so tapping a closed level does not use up the one choice.
    if (view->LevelItemState() == helpful::LevelItemStates::Closed || std::exchange(_levelSelected, true)) return;
    // Losses are counted afresh after each accepted choice, even when the same level is picked
    // again.
    Service<KeyValueStore>().DeleteKey(EnumName(helpful::GameValues::LosesCount));
    _gameInfo->LevelItemInfo = view->LevelItemInfo();
    InitializerComplete->LoadScene();
}

}  // namespace Tavrolin::Scripts::UI::Popups
