#include "game/levels/LevelsPopup.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Slider.h"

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
    for (const auto& view : _levelsListCreator->ItemViews()) {
        view.As<LevelItemView>()->OnLevelSelected.Add({this, &LevelsPopup::OnLevelSelected});
    }
    ScrollToLatest();
}

void LevelsPopup::ClosePopup() {
    for (const auto& view : _levelsListCreator->ItemViews()) {
        if (view) view.As<LevelItemView>()->OnLevelSelected.RemoveAll(this);
    }
}

void LevelsPopup::ScrollToLatest() {
    constexpr float PerRow = 6;
    const float row =
        std::ceil(static_cast<float>(helpful::LevelItemHelper::GetLastCompletedLevelID(*ItemInfoList())) / PerRow);
    const float rows = std::ceil(static_cast<float>(ItemInfoList()->Objects().size()) / PerRow);
    Scroller->SetValue(rows > 0 ? Clamp01(1 - (row - 1) / rows) : 1);
}

void LevelsPopup::OnLevelSelected(Ref<LevelItemView> view) {
    if (view->LevelItemState() == helpful::LevelItemStates::Closed || std::exchange(_levelSelected, true)) return;
    Service<KeyValueStore>().DeleteKey(EnumName(helpful::GameValues::LosesCount));
    _gameInfo->LevelItemInfo = view->LevelItemInfo();
    InitializerComplete->LoadScene();
}

}  // namespace Tavrolin::Scripts::UI::Popups
