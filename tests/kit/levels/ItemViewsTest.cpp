/*
 * Checks the views that present item definitions: a switcher that leads one view through a
 * collection, and a creator that makes a view for each definition in a list. Models and lists
 * arrive some frames after they are asked for, so the tests run frames before they look. Several
 * tests change or destroy things in between, to see that late results leave no stray models, views
 * or callbacks. The last one covers an item index wired in content that the switcher's collection
 * does not have.
 */
#include "engine/content/Content.h"
#include "engine/ui/Text.h"
#include "kit/levels/ItemViewsListCreator.h"
#include "kit/levels/ItemViewsSwitcher.h"
#include "kit/levels/LevelItemView.h"
#include "support/InterfaceTest.h"

namespace {

using namespace engine;
using namespace helpful;
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI;

using ItemViewsTest = test::InterfaceTest;

TEST_F(ItemViewsTest, TheSwitcherKeepsOnlyTheModelOfTheItemShown) {
    WriteContent("things/a.yaml", "name: A");
    WriteContent("things/b.yaml", "name: B");
    const auto switcher = Spawn(R"(
        components:
          - ItemView: {_itemModelParent: Stand, _itemName: Label}
          - ItemViewsSwitcher:
              _itemViewToSwitch: .
              _itemInfos: [{Name: Bare}, {Name: First, _itemModel: things/a}, {Name: Second, _itemModel: things/b}]
        children: [name: Stand, {name: Label, components: [Text]}]
    )")
                              ->Find<ItemViewsSwitcher>();
    // Gives the label's text followed by the initial of each model directly under Stand; the
    // parent check leaves out Stand itself and anything deeper. A model left over from an earlier
    // item would add a letter, as in "Second A B".
    const auto shown = [&] {
        RunFrames(4);
        std::string text = On<Text>("Label")->GetText();
        for (const Ref<Transform>& part : Named("Stand")->FindAllInChildren<Transform>()) {
            if (part->Parent() == &Named("Stand")->GetTransform()) text += " " + part->ObjectName().substr(0, 1);
        }
        return text;
    };
    EXPECT_EQ(shown(), "Bare");
    switcher->NextItemInfo();
    EXPECT_EQ(shown(), "First A");

    // From index 1 the presses go to 2, 0, 1 and 2 with no frame between them, so models asked for
    // on the way must not turn up beside the last.
    for (int press = 0; press < 4; ++press) switcher->NextItemInfo();
    EXPECT_EQ(shown(), "Second B");

    // The valid indexes are 0 to 2. One just past either end is ignored, where stepping with Next
    // or Previous wraps around.
    switcher->SetItemInfo(3);
    switcher->SetItemInfo(-1);
    EXPECT_EQ(shown(), "Second B");

    switcher->PreviousItemInfo();
    switcher->PreviousItemInfo();
    EXPECT_EQ(shown(), "Bare");
    switcher->PreviousItemInfo();
    EXPECT_EQ(shown(), "Second B");
}

TEST_F(ItemViewsTest, AListOfLevelsIsMadeOnceAndSavesOnlyMissingStates) {
    WriteContent("things/view.yaml", "components: [Text, LevelItemView: {_itemID: ., _itemIDOffset: 1}]");
    // Level 1 has a saved state before the list is made, so its default of Opened must not
    // overwrite it. Level 0 has none and gets its default saved.
    LevelItemHelper::SaveLevelItemState(1, LevelItemStates::Completed);
    const auto creator = Spawn(R"(
        components:
          - ItemViewsListCreator:
              _createOnStart: false
              _itemTemplate: things/view
              _parent: .
              _itemInfos:
                - {type: LevelItemInfo, ID: 0, _defaultLevelItemState: Opened}
                - {type: LevelItemInfo, ID: 1, _defaultLevelItemState: Opened}
    )")
                             ->Find<ItemViewsListCreator>();

    int reports = 0;
    creator->CreateItemViews({creator, [&] { ++reports; }});
    EXPECT_EQ(reports, 0);
    RunFrames(3);
    EXPECT_EQ(reports, 1);
    // The view adds its offset of 1 to the ID, so level 1 reads "2".
    EXPECT_EQ(creator->ItemViews().at(1)->Find<Text>()->GetText(), "2");
    EXPECT_EQ(LevelItemHelper::GetLevelItemState(0), LevelItemStates::Opened);
    EXPECT_EQ(LevelItemHelper::GetLevelItemState(1), LevelItemStates::Completed);

    creator->DestroyItemViews();
    // A creator makes its list once, and destroying the views does not reset that: no second
    // report comes and no view appears.
    creator->CreateItemViews({creator, [&] { ++reports; }});
    RunFrames(3);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(FindInScene<ItemView>());
}

TEST_F(ItemViewsTest, AViewThatGoesWhileItLoadsLeavesNothingBehind) {
    WriteContent("things/a.yaml", "name: A");
    WriteContent("things/item.yaml", "{type: ItemInfo, _itemModel: things/a}");
    const auto view = Spawn("components: [ItemView: {_itemModelParent: .}]")->Find<ItemView>();
    // The callback belongs to the application, which outlives the view, so it is the view's end
    // that must keep it from being called.
    view->SetData(Content::Load<ItemInfo>("things/item"), {Owner::Application(), [] { FAIL() << "called back"; }});
    view->GetSceneObject().Destroy();
    RunFrames(3);
    EXPECT_FALSE(SceneObject::FindByName("A"));
}

TEST_F(ItemViewsTest, AWiredCallForAnItemThatTheSwitcherDoesNotHoldIsRefusedAtItsLine) {
    // With two items the message names the range 0 to 1; an empty collection has no range to name
    // and gets its own wording.
    const Refusal cases[] = {
        {"components: [ItemViewsSwitcher: {_itemInfos: [{Name: A}, {Name: B}]}, BehaviourEventCallbacks: {_onEnable: "
         "[{call: ItemViewsSwitcher.SetItemInfo, args: [2]}]}]",
         "SetItemInfo, argument 1: 2 is not within 0 to 1, the 2 items of its collection (ItemViewsSwitcher on 'Bad')"},
        {"components: [ItemViewsSwitcher, BehaviourEventCallbacks: {_onEnable: [{call: ItemViewsSwitcher.SetItemInfo, "
         "args: [-1]}]}]",
         "SetItemInfo, argument 1: -1 picks one of the items of its collection, and there are none"},
    };
    ExpectRefused(cases);
}

}  // namespace
