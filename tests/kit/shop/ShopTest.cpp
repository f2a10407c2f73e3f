/*
 * Spawns shop items, views and currency counters from inline scene text, lets simulated time pass,
 * and compares labels, button states and saved values with exact expectations. Purchases go
 * through Buy, whose callback leaves each outcome in Answers, while purses, advert counts and item
 * states are read back from the save. The order of steps matters within a test: a purse is filled
 * before the item is bought, and the advert services start before the first advert is asked for.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/services/AdvertCard.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "foundation/events/EventController.h"
#include "foundation/saving/SaveController.h"
#include "kit/debug/DebugManager.h"
#include "kit/levels/LevelItemHelper.h"
#include "kit/shop/CurrencyHelper.h"
#include "kit/shop/ShopItemView.h"
#include "kit/shop/ShopItemsHelper.h"
#include "services/ads/AdManager.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace helpful;
using enum CurrencyTypes;
using testing::ElementsAre;

class ShopTest : public test::EngineTest {
protected:
    // The lone dots point BuyButton and PriceAmountText at the spawned object itself, and settings
    // goes in last, so it needs no comma at its end. Frames run before the return so that the item
    // has started when a test reads its button or label.
    Ref<ShopItem> Item(std::string_view settings) {
        const auto object = Spawn(fmt::format(
            "components: [Button, Text, ShopItem: {{InitializeOnStart: true, BuyButton: ., PriceAmountText: ., {}}}]",
            settings));
        RunFrames();
        return object->Find<ShopItem>();
    }

    void Buy(Ref<ShopItem> item) {
        item->Buy({Owner::Application(), [this](bool bought) { Answers.push_back(bought); }});
    }

    // The watching time is stored before the services are spawned, so that they find it when they
    // start. With it at 1, an advert closed after 1.5 seconds counts and one closed after 0.2 does
    // not.
    void StartAdverts() {
        Service<Settings>().Set("adverts.rewarded_seconds", "1");
        Spawn("template: services/outside_services");
        RunSeconds(2);
    }

    void CloseAdvertAfter(double seconds) {
        RunSeconds(seconds);
        FindInScene<AdvertCard>()->Close();
        RunSeconds(2);
    }

    static std::string Label(Ref<Component> on) { return on->Find<Text>()->GetText(); }

    // Outcomes in order of arrival, true for a purchase. A test that repeats its round clears them
    // first.
    std::vector<bool> Answers;
};

TEST_F(ShopTest, ThePurseMustCoverThePriceAndTheCallerAlwaysHears) {
    const auto item = Item("CurrencyType: Soft, PriceValue: 100");
    for (const int purse : {99, 100}) {
        CurrencyHelper::SaveCurrency(Soft, purse);
        Buy(item);
        // At a price of 100, a purse of 99 stays at 99 and one of 100 drops to 0, which is what
        // the remainder gives in both cases.
        EXPECT_EQ(SaveController::Load("Currency_Soft", -1), purse % 100);
    }
    item->CurrencyType = CurrencyTypes{9};
    Buy(item);
    EXPECT_THAT(Answers, ElementsAre(false, true, false));
}

// Coins and gems follow one rule: a price the purse cannot pay is locked, and unlocks once the purse is shown to hold
// it.
TEST_F(ShopTest, APriceThePurseCannotPayIsLockedInEitherCurrency) {
    for (const CurrencyTypes currency : {Soft, Hard}) {
        CurrencyHelper::SaveCurrency(currency, 40);
        const auto item = Item(fmt::format("CurrencyType: {}, PriceValue: 50", EnumName(currency)));
        const auto button = item->Find<Button>();
        EXPECT_FALSE(button->IsInteractable()) << EnumName(currency);
        // Showing exactly the price unlocks an item that is already in the scene. The purchase
        // below then takes the purse to 0, which locks it again.
        CurrencyHelper::SaveAndShow(currency, 50, false);
        EXPECT_TRUE(button->IsInteractable()) << EnumName(currency);
        Buy(item);
        EXPECT_FALSE(button->IsInteractable()) << EnumName(currency);
    }
    EXPECT_TRUE(Item("CurrencyType: Ads, PriceValue: 3")->Find<Button>()->IsInteractable());
}

TEST_F(ShopTest, EveryPurchaseByAdvertsCostsTheFullCount) {
    StartAdverts();
    for (const char* saved : {"AdsItemID: hat", "AdsItemID: ''"}) {
        Answers.clear();
        const auto item = Item(fmt::format("CurrencyType: Ads, PriceValue: 2, {}", saved));
        std::string labels;
        // With a price of 2, the first full advert leaves 1 to watch, the one cut at 0.2 seconds
        // leaves it at 1, the next completes the purchase and puts the label back to 2, and the
        // last brings the new count to 1. Hence the labels 1121 and a single true in third place.
        for (const double watched : {1.5, 0.2, 1.5, 1.5}) {
            Buy(item);
            CloseAdvertAfter(watched);
            labels += Label(item);
        }
        EXPECT_THAT(Answers, ElementsAre(false, false, true, false)) << saved;
        EXPECT_EQ(labels, "1121") << saved;
    }

    // The first round left the count of hat at 1. This item is destroyed while its advert is open,
    // so even a full watch must leave the saved count where it was.
    const auto gone = Item("CurrencyType: Ads, PriceValue: 2, AdsItemID: hat");
    Buy(gone);
    gone->GetSceneObject().Destroy();
    CloseAdvertAfter(1.5);
    EXPECT_EQ(SaveController::Load("hat_WatchCount", 0), 1);
}

TEST_F(ShopTest, DebugModeFillsThePurseAndShortensTheWait) {
    for (const bool debugMode : {false, true}) {
        Relaunch();
        Spawn(fmt::format(
            "components: [DebugManager: {{_debugMode: {}, _currencyValues: [{{_currencyType: Hard, _value: 7}}]}}]",
            debugMode));
        EXPECT_EQ(CurrencyHelper::GetCurrency(Hard), debugMode ? 7 : 0);

        const auto item = Item(fmt::format("CurrencyType: Soft, NextBuyDelay: 3600, AdsItemID: is_{}", debugMode));
        int purchases = 0;
        item->OnPurchaseSuccess.Add({item, [&](auto...) { ++purchases; }});
        item->BuyButton->Click();
        RunSeconds(0.5);
        EXPECT_EQ(Label(item), debugMode ? "00:04" : "59:49");
        item->BuyButton->Click();
        RunSeconds(6);
        // By now 6.5 seconds have passed since the purchase, which outlasts the shortened wait but
        // not 3600 seconds, so this click buys in debug mode alone.
        item->BuyButton->Click();
        EXPECT_EQ(purchases, debugMode ? 2 : 1);
        item->GetSceneObject().Destroy();
        RunSeconds(6);
    }
}

TEST_F(ShopTest, OpeningLevelsLeavesTheCompletedOnes) {
    // The arguments count levels from the first: completing 1 covers level 0, and opening 2 covers
    // levels 0 and 1. Opening comes second, so it meets a completed level and must not lower it.
    DebugManager::CompleteAllLevels(1);
    DebugManager::OpenAllLevels(2);
    EXPECT_EQ(LevelItemHelper::GetLevelItemState(0), LevelItemStates::Completed);
    EXPECT_EQ(LevelItemHelper::GetLevelItemState(1), LevelItemStates::Opened);
    EXPECT_EQ(LevelItemHelper::GetLevelItemState(2), LevelItemStates::Closed);
}

TEST_F(ShopTest, ACounterEndsOnTheRightSumWhateverInterruptsItsCount) {
    const auto text =
        Spawn(
            "components: [Text, CurrenciesUIListener: {_currencyTextValues: [{CurrencyType: Soft, CurrencyText: .}]}]")
            ->Find<Text>();
    const Color plain = text->Color();
    const auto send = [&](DefaultEventMessage message, int value, bool animate) {
        EventController::Invoke(message, Soft, value, animate);
        RunSeconds(0.25);
    };
    const auto settled = [&] {
        RunSeconds(1);
        EXPECT_EQ(text->Color(), plain);
        EXPECT_EQ(text->GetTransform().LocalScale(), Vector3::One);
        return Label(text);
    };
    using enum DefaultEventMessage;
    // With game time stopped the count still has to run, so its animation must not follow the time
    // scale.
    Time::SetScale(0);

    send(SetCurrencyUI, 1000, true);
    EXPECT_NEAR(std::stoi(Label(text)), 500, 50);
    EXPECT_GT(text->Color().g, text->Color().r);
    send(AddCurrencyUI, 200, true);
    // An addition builds on the value aimed at, not on the number shown when it interrupts: 1000 +
    // 200 + 123,455,589 = 123,456,789.
    send(AddCurrencyUI, 123'455'589, false);
    EXPECT_EQ(settled(), "123,456,789");

    send(SetCurrencyUI, 5, true);
    EXPECT_GT(text->Color().r, text->Color().g);
    send(SetCurrencyUI, -100, false);
    EventController::Invoke(SetCurrencyUI, Hard, 3, true);
    EXPECT_EQ(settled(), "-100");
}

TEST_F(ShopTest, OnlyOneOwnedItemIsSelectedAndTheFillerSpawnsIt) {
    WriteContent("test/hat.yaml", "name: Hat");
    WriteContent("test/cap.yaml", "name: Cap");
    WriteContent("test/items.yaml", R"(
        assets:
          Hat: {type: TemplateItemInfo, ID: 1, _template: test/hat, _saveNamePrefix: SoftCurrency, _defaultItemState: Purchased}
          Cap: {type: TemplateItemInfo, ID: 3, _template: test/cap, _saveNamePrefix: SoftCurrency, _itemPrices: [{_currencyType: Hard}]}
          All: {type: ItemInfoList, _objects: ["#Hat", "#Cap"]})");
    const auto view = [&](std::string_view item) {
        const auto shown = Spawn(R"(
            components:
              - ShopItemView:
                  _changeStateOnPurchase: true
                  _priceButtons: [{_currencyType: Hard, _shopItem: Pay, _sceneObject: Pay}]
            children: [{name: Pay, components: [ShopItem]}])")
                               ->Find<ShopItemView>();
        shown->SetData(Content::Load<ItemInfo>(fmt::format("test/items#{}", item)), {});
        RunFrames(2);
        return shown;
    };
    const auto states = [] {
        return SaveController::Load("SoftCurrency_1", "") + " " + SaveController::Load("SoftCurrency_3", "");
    };
    const auto hat = view("Hat");
    const auto cap = view("Cap");
    EXPECT_FALSE(hat->FindInChildren<ShopItem>());

    // Cap is not bought yet, so selecting it changes nothing and Hat stays selected. Buying it
    // selects it as well, through _changeStateOnPurchase, and Hat falls back to purchased.
    hat->Select();
    cap->Select();
    EXPECT_EQ(states(), "Selected NotPurchased");
    cap->FindInChildren<ShopItem>()->OnBuyButton();
    EXPECT_EQ(states(), "Purchased Selected");

    // Cap is the one item saved as selected, so it alone is handed to the spawner. With a
    // probability of 0, it is _lastObjectMustSpawn that makes it appear.
    Spawn(R"(components: [Spawner: {_objectsToSpawn: [{SpawnProbability: 0, SpawnTransform: .}]},
        ShopItemInfoSpawnerFiller: {_spawner: ., _shopItemInfoList: "test/items#All", _shopItemStateToSpawn: Selected, _lastObjectMustSpawn: true}])");
    RunFrames(4);
    EXPECT_TRUE(SceneObject::FindByName("Cap"));
    EXPECT_FALSE(SceneObject::FindByName("Hat"));
}

TEST_F(ShopTest, PricesAreHeldToWhatAPurseCanPay) {
    // A price below 0 would pay the player for buying, and one past a billion could never be paid.
    const Refusal cases[] = {
        {"components: [ShopItem: {PriceValue: -5}]", "PriceValue: -5 is not within 0 to 1000000000"},
        {"components: [ShopItem: {PriceValue: 2000000000}]", "PriceValue: 2000000000 is not within"},
    };
    ExpectRefused(cases);
}

TEST_F(ShopTest, TheWaitBetweenBuysIsHeldToADay) {
    // The wait is added to the time of the last buy, and one near the most a count can hold went past it.
    const Refusal cases[] = {
        {"components: [ShopItem: {NextBuyDelay: -5}]", "NextBuyDelay: -5 is not within 0 to 86400"},
        {"components: [ShopItem: {NextBuyDelay: 9000000000000000000}]", "NextBuyDelay: 9e+18 is not within 0 to 86400"},
    };
    // The larger delay still fits a signed 64-bit count, so it is the range of one day, 24 times
    // 3600 seconds, that refuses it.
    ExpectRefused(cases);
}

}  // namespace
