/*
 * Declares the view of a level button and the records that tie each level state to a pair of
 * events. The level comes from the base view's current item and its state from the save, so
 * neither is stored here.
 */
#pragma once

#include <vector>

#include "kit/levels/ItemView.h"
#include "kit/levels/LevelItemHelper.h"

namespace engine {
class Button;
}

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

/// What a level's button does for one of the level's states.
struct LevelItemStateObject {
    // Must stay the first member, as the default records of the view set it by position.
    helpful::LevelItemStates ItemState = helpful::LevelItemStates::Closed;
    engine::WiredEvent<> OnStateActivated;
    engine::WiredEvent<> OnStateDeactivated;

    static void Describe(engine::Type<LevelItemStateObject>& type);
};

/// One level's button in the levels list.
class LevelItemView : public ItemView {
public:
    engine::Ref<engine::SceneObject> CarImage;
    engine::Ref<engine::SceneObject> MotorcycleImage;
    engine::Ref<engine::Asset> InfoSo;  ///< the game's level state, for the wiring's sake
    engine::WiredEvent<engine::Ref<LevelItemView>> OnLevelSelected;

    engine::Ref<helpful::LevelItemInfo> LevelItemInfo() const { return ItemInfo().As<helpful::LevelItemInfo>(); }
    // Needs an item that is a level, as the result of the cast is dereferenced. Each call reads
    // the save.
    helpful::LevelItemStates LevelItemState() const { return LevelItemHelper::GetLevelItemState(*LevelItemInfo()); }

    void UpdateState();
    // Passes the view itself, so one listener can serve many buttons and ask the sender for its
    // level.
    void OnLevelSelect() { OnLevelSelected.Invoke(this); }

    static void Describe(engine::Type<LevelItemView>& type);

protected:
    void OnOnEnable() override;
    void OnOnDisable() override;
    engine::Routine SetDataRoutine(Item itemInfo, bool initialize) override;

private:
    // Starts with one record for each of three states, ready for wiring. A state without a record
    // activates nothing.
    std::vector<LevelItemStateObject> _levelItemStateObjects{
        {helpful::LevelItemStates::Closed}, {helpful::LevelItemStates::Opened}, {helpful::LevelItemStates::Completed}};
    engine::Ref<engine::Button> _levelButton;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
