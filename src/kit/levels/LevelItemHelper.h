#pragma once

#include <string>

#include "kit/items/ItemInfoList.h"
#include "kit/items/LevelItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

/// The saved progress through the level list: one state for each level id.
class LevelItemHelper {
public:
    using Level = helpful::LevelItemInfo;
    using List = helpful::ItemInfoList;
    using State = helpful::LevelItemStates;

    static std::string GetLevelItemSaveName(int levelID, const std::string& additionalName = "");
    static std::string GetCurrentLevelSaveName() { return "CurrentLevel"; }

    static bool IsLevelItemStateExist(const Level& levelItemInfo);
    static void SaveLevelItemState(int levelID, State levelItemStates);
    static void SaveLevelItemState(const Level& levelItemInfo, State state) {
        SaveLevelItemState(levelItemInfo.ID(), state);
    }
    /// `Closed` when nothing, or nothing readable, is saved.
    static State GetLevelItemState(int levelID);
    static State GetLevelItemState(const Level& levelItemInfo) { return GetLevelItemState(levelItemInfo.ID()); }

    /// Also opens the next level, unless that is completed.
    static void LevelCompleted(int levelID);
    static void LevelCompleted(const Level& completedLevelItem) { LevelCompleted(completedLevelItem.ID()); }

    /// The index before the first closed level; 0 when that is the first one, and also when none is closed.
    static int GetLastLevelID(const List& levelItemInfoList);
    static int GetLastLevelID(int levelsCount);
    static int GetLastCompletedLevelID(const List& levelItemInfoList) { return GetLastLevelID(levelItemInfoList); }
    /// None for an empty list.
    static engine::Ref<Level> GetLastCompletedLevel(const List& levelItemInfoList);
    /// An opened level counts as done.
    static bool IsAllLevelsCompleted(const List& levelItemInfoList);

    static int GetCurrentLevelID();
    static void SaveCurrentLevelID(int levelID);
    /// None when the saved index lies outside the list.
    static engine::Ref<Level> GetCurrentLevel(const List& levelItemInfoList);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI;
}
