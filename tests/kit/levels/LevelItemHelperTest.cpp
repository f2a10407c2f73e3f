/*
 * Takes three levels through their saved states and checks the answers derived from them: the
 * level to play, the furthest one reached and whether all are done. States are kept under one key
 * per level ID, so the test can also plant bad values directly.
 */
#include "kit/levels/LevelItemHelper.h"

#include "engine/content/Content.h"
#include "foundation/saving/SaveController.h"
#include "support/EngineTest.h"

namespace {

using namespace helpful;
using LevelItemHelperTest = test::EngineTest;

TEST_F(LevelItemHelperTest, ProgressFollowsTheSavedStates) {
    WriteContent("three.yaml", R"(
        type: ItemInfoList
        _objects: [{type: LevelItemInfo, ID: 0}, {type: LevelItemInfo, ID: 1}, {type: LevelItemInfo, ID: 2}])");
    const ItemInfoList& levels = *engine::Content::Load<ItemInfoList>("three");
    EXPECT_EQ(LevelItemHelper::GetLastLevelID(levels), 0);

    // Completing a level opens the next one, here level 1, and that is the level
    // GetLastCompletedLevel then returns.
    LevelItemHelper::LevelCompleted(0);
    EXPECT_EQ(SaveController::Load("Level__1", ""), "Opened");
    EXPECT_EQ(LevelItemHelper::GetLastCompletedLevel(levels)->ID(), 1);
    EXPECT_FALSE(LevelItemHelper::IsAllLevelsCompleted(levels));

    LevelItemHelper::LevelCompleted(1);
    LevelItemHelper::LevelCompleted(0);
    EXPECT_EQ(LevelItemHelper::GetLevelItemState(1), LevelItemStates::Completed) << "a replay does not reopen it";
    EXPECT_TRUE(LevelItemHelper::IsAllLevelsCompleted(levels));
    EXPECT_EQ(LevelItemHelper::GetLastLevelID(levels), 0) << "with none closed, play starts over";
    // Given a count instead of a list, 4 levels include ID 3, which is still closed, so the last
    // open one is 2.
    EXPECT_EQ(LevelItemHelper::GetLastLevelID(4), 2);

    // A state that cannot be read counts as closed, which moves the last level back to 1. A
    // current level of 7 is in no list of three, so the result is empty.
    SaveController::Save("Level__2", "rubbish");
    SaveController::Save("CurrentLevel", 7);
    EXPECT_EQ(LevelItemHelper::GetLastLevelID(levels), 1);
    EXPECT_FALSE(LevelItemHelper::GetCurrentLevel(levels));
}

}  // namespace
