/*
 * Keeps level progress in the save, with one entry for each level's state and one for the current
 * level. Nothing is cached here, so each query reads the save again. States are stored by level
 * ID, while the searches through a list return positions, which LevelAt turns back into levels;
 * the two numbers agree only if the list is numbered from 0 in order.
 */
#include "kit/levels/LevelItemHelper.h"

#include <algorithm>

#include "foundation/saving/SaveController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

using engine::Ref;
using helpful::SaveController;

namespace {

// A level with no saved state counts as closed too, as GetLevelItemState falls back to that.
bool IsClosed(int levelID) {
    return LevelItemHelper::GetLevelItemState(levelID) == helpful::LevelItemStates::Closed;
}

template <class IdAt>
int IndexBeforeFirstClosed(int count, IdAt idAt) {
    for (int index = 0; index < count; ++index) {
        // Completed, Opened, Closed gives 1, the last level before the closed one. If the first
        // level is closed, the -1 is raised to 0.
        if (IsClosed(idAt(index))) return std::max(index - 1, 0);
    }
    return 0;
}

Ref<helpful::LevelItemInfo> LevelAt(const helpful::ItemInfoList& list, int index) {
    // Catches the 0 that the search returns for an empty list, and a saved number beyond the end.
    if (index < 0 || index >= std::ssize(list.Objects())) return nullptr;
    return list.Objects()[index].As<helpful::LevelItemInfo>();
}

}  // namespace

std::string LevelItemHelper::GetLevelItemSaveName(int levelID, const std::string& additionalName) {
    // For the name "Bonus" and level 7 this gives "Level_Bonus_7". A change of format would cut
    // players off from progress already saved.
    return fmt::format("Level_{}_{}", additionalName, levelID);
}

bool LevelItemHelper::IsLevelItemStateExist(const Level& levelItemInfo) {
    return SaveController::KeyExists(GetLevelItemSaveName(levelItemInfo.ID()));
}

void LevelItemHelper::SaveLevelItemState(int levelID, State levelItemStates) {
    // Stored as the enum's name, so its values may be reordered, but a renamed one would no longer
    // be read back and would count as closed.
    SaveController::Save(GetLevelItemSaveName(levelID), engine::EnumName(levelItemStates));
}

LevelItemHelper::State LevelItemHelper::GetLevelItemState(int levelID) {
    return engine::ParseEnum<State>(SaveController::Load(GetLevelItemSaveName(levelID), "")).value_or(State::Closed);
}

void LevelItemHelper::LevelCompleted(int levelID) {
    SaveLevelItemState(levelID, State::Completed);
    // Completing level 3 opens level 4, but replaying it leaves a completed 4 alone. The next
    // level is simply the next ID; no list is consulted.
    if (GetLevelItemState(levelID + 1) != State::Completed) SaveLevelItemState(levelID + 1, State::Opened);
}

int LevelItemHelper::GetLastLevelID(const List& levelItemInfoList) {
    const auto& levels = levelItemInfoList.Objects();
    return IndexBeforeFirstClosed(static_cast<int>(levels.size()),
                                  [&levels](int index) { return levels[index]->ID(); });
}

int LevelItemHelper::GetLastLevelID(int levelsCount) {
    // Takes the index itself as the level ID, where the overload above asks the list for it.
    return IndexBeforeFirstClosed(levelsCount, [](int index) { return index; });
}

Ref<LevelItemHelper::Level> LevelItemHelper::GetLastCompletedLevel(const List& levelItemInfoList) {
    return LevelAt(levelItemInfoList, GetLastCompletedLevelID(levelItemInfoList));
}

bool LevelItemHelper::IsAllLevelsCompleted(const List& levelItemInfoList) {
    // The projection passes each item's ID to IsClosed. An empty list gives true.
    return std::ranges::none_of(levelItemInfoList.Objects(), IsClosed, &helpful::ItemInfo::ID);
}

int LevelItemHelper::GetCurrentLevelID() {
    return SaveController::Load(GetCurrentLevelSaveName(), 0);
}

void LevelItemHelper::SaveCurrentLevelID(int levelID) {
    SaveController::Save(GetCurrentLevelSaveName(), levelID);
}

Ref<LevelItemHelper::Level> LevelItemHelper::GetCurrentLevel(const List& levelItemInfoList) {
    // The saved number is used as a position in the list and is not matched against level IDs.
    return LevelAt(levelItemInfoList, GetCurrentLevelID());
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
