/*
 * Adds level progress to the item view. Once the base routine has loaded the item, it makes sure
 * that a state is saved, raises the events for that state and picks the vehicle picture. The view
 * keeps no copy of the state, so code that changes a level's progress must call UpdateState to
 * refresh the button.
 */
#include "kit/levels/LevelItemView.h"

#include "engine/ui/Button.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

using namespace engine;

void LevelItemStateObject::Describe(Type<LevelItemStateObject>& type) {
    type.Field("ItemState", &LevelItemStateObject::ItemState);
    type.Field("OnStateActivated", &LevelItemStateObject::OnStateActivated);
    type.Field("OnStateDeactivated", &LevelItemStateObject::OnStateDeactivated);
}

void LevelItemView::Describe(Type<LevelItemView>& type) {
    type.Extends<ItemView>();
    type.Field("_levelItemStateObjects", &LevelItemView::_levelItemStateObjects);
    type.Field("_levelButton", &LevelItemView::_levelButton);
    type.Field("CarImage", &LevelItemView::CarImage);
    type.Field("MotorcycleImage", &LevelItemView::MotorcycleImage);
    type.Field("InfoSo", &LevelItemView::InfoSo);
    type.Field("OnLevelSelected", &LevelItemView::OnLevelSelected);
}
ENGINE_REGISTER(LevelItemView);

void LevelItemView::OnOnEnable() {
    if (_levelButton) _levelButton->OnClick.Add({this, &LevelItemView::OnLevelSelect});
}

void LevelItemView::OnOnDisable() {
    if (_levelButton) _levelButton->OnClick.Remove({this, &LevelItemView::OnLevelSelect});
}

Routine LevelItemView::SetDataRoutine(Item itemInfo, bool) {
    // Passing false stops the base from marking the view as initialized, since the state is still
    // to be applied. The base also sets the current item, which the next line reads.
    co_await ItemView::SetDataRoutine(itemInfo, false);
    const helpful::LevelItemInfo& level = *LevelItemInfo();
    // Writes the default only where no entry exists, so saved progress survives. Without this step
    // a new level would read as closed whatever its default.
    if (!LevelItemHelper::IsLevelItemStateExist(level))
        LevelItemHelper::SaveLevelItemState(level, level.DefaultLevelItemState());
    UpdateState();
    _isInitialized = true;
    if (CarImage) CarImage->SetActive(!level.IsMotorLevel);
    if (MotorcycleImage) MotorcycleImage->SetActive(level.IsMotorLevel);
}

void LevelItemView::UpdateState() {
    const helpful::LevelItemStates state = LevelItemState();
    // Each record raises one of its two events on each update. For an opened level the Opened
    // record raises its activation, and the Closed and Completed records raise their deactivation,
    // even if they were not active before.
    for (const LevelItemStateObject& record : _levelItemStateObjects) {
        (record.ItemState == state ? record.OnStateActivated : record.OnStateDeactivated).Invoke();
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
