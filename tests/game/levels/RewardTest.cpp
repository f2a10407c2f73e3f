/*
 * Checks how the win panel turns an earning into money: the angle of a swinging needle picks a
 * multiplier, the product goes to the balance once, and a count-up shows it. Open starts a case
 * with its earning and an empty balance; the needle is then left to swing or placed with StopAt
 * before the payment. Further tests cover the limits on rewards, in content and in the balance,
 * and the draw of random rewards.
 */
#include <set>

#include "engine/content/Content.h"
#include "engine/ui/Text.h"
#include "game/economy/BalanceManager.h"
#include "game/levels/DynamicRewardSystem.h"
#include "game/levels/LevelMoneyPayer.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using DynamicReward::Scripts::DynamicRewardSystem;
using Morvane::Scripts::Manager::BalanceManager;

/// The game's win panel, with a dial of three bands 20 degrees wide.
class RewardTest : public test::EngineTest {
protected:
    RewardTest() {
        Panel = Spawn("{template: ui/canvas, components: [BalanceManager], children: [template: play/win_panel]}")
                    ->FindInChildren<DynamicRewardSystem>(Inactive::Include);
        // The bands run inwards from MaxAngle, alike on both sides of 0: 1.5 from 60 to 40
        // degrees, 2.5 from 40 to 20, and 5 within 20.
        Panel->MaxAngle = 60;
        Panel->Rewards = {{20, 1.5f}, {20, 2.5f}, {20, 5}};
    }

    void Open(int earning) {
        // Switching the panel off and on starts it anew even if it was open, and the earning is
        // set in between so that it is in place when the panel wakes.
        Panel->GetSceneObject().SetActive(false);
        Panel->Earning = earning;
        Panel->GetSceneObject().SetActive(true);
        BalanceManager::SetCurrentBalance(0);
    }

    void StopAt(float angle) {
        // The movement stops first, or the needle could be moved on from the angle set here; the
        // reward is then worked out from that angle.
        Panel->StopMovement();
        Named("Needle")->GetTransform().SetLocalEulerAngles({0, 0, angle});
        Panel->CalculateReward();
    }

    Ref<DynamicRewardSystem> Panel;
};

TEST_F(RewardTest, PaysTheBandUnderTheNeedleWithHalvesToEven) {
    // 25 times 1.5 is 37.5 and pays 38, while 35 times 1.5 is 52.5 and pays 52: a half goes to the
    // even neighbour. The badge rounds the same way, so 1.5 and 2.5 both read x2 although the
    // payment uses the full factor.
    const struct {
        float Angle;
        int Earning, Paid;
        const char* Badge;
    } cases[] = {
        {50, 25, 38, "x2"}, {-50, 35, 52, "x2"}, {-30, 100, 250, "x2"}, {21, 100, 250, "x2"}, {0, 100, 500, "x5"}};
    for (const auto& each : cases) {
        Open(each.Earning);
        StopAt(each.Angle);
        Panel->PayReward();
        EXPECT_EQ(BalanceManager::CurrentBalance(), each.Paid) << each.Angle;
        EXPECT_EQ(On<Text>("Factor")->GetText(), each.Badge);
    }
}

TEST_F(RewardTest, PaysOnceAndAtLeastThePlainReward) {
    Open(70);
    Panel->PayReward();  // before the needle has been read
    Panel->PayReward();
    Panel->PayNormalReward();
    EXPECT_EQ(BalanceManager::CurrentBalance(), 70);
}

// Either reward stops the needle, in its first swing or in the loop after it, however the payment is asked for.
TEST_F(RewardTest, TakingEitherRewardStopsTheNeedle) {
    const auto angle = [] { return Named("Needle")->GetTransform().LocalEulerAngles().z; };
    for (const bool multiplied : {false, true}) {
        for (const double swinging : {0.2, 1.5}) {
            Open(100);
            RunSeconds(swinging);
            multiplied ? Panel->PayReward() : Panel->PayNormalReward();
            const float stopped = angle();
            RunSeconds(1);
            EXPECT_EQ(angle(), stopped) << multiplied << " after " << swinging << " s";
        }
    }
}

TEST_F(RewardTest, TheNeedleVisitsEveryBandAndTheCountUpEndsWithTheWayOn) {
    Open(100);
    std::set<std::string> offers;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames();
        offers.insert(Panel->MultiplierText->GetText() + " " + Panel->RewardText->GetText());
    }
    // Repeated offers fall together in the set, so equality means that each band came up and that
    // nothing else was ever offered.
    EXPECT_EQ(offers, (std::set<std::string>{"Get X1.5 150", "Get X2.5 250", "Get X5 500"}));

    StopAt(0);
    Panel->PayReward();
    RunSeconds(1.3);
    EXPECT_FALSE(Panel->ContinueButton->IsActive());
    RunSeconds(0.4);
    EXPECT_TRUE(Panel->ContinueButton->IsActive());
    EXPECT_EQ(Panel->PayedRewardText->GetText(), "500<sprite=0>");
}

// The most reward, raised by the most multiplier, is no more than the most price; a balance near full takes what it
// can, says what it could not, and the count-up ends with what was taken.
TEST_F(RewardTest, ARewardFitsTheBalanceAndAFullBalanceSaysWhatItCouldNotTake) {
    const char* contents[] = {"LevelMoneyPayer: {Reward: 1000000000}",
                              "LevelMoneyPayer: {RandomReward: true, RandomRewardRange: [0, 1000000000]}",
                              "DynamicRewardSystem: {Earning: 1000000000}",
                              "DynamicRewardSystem: {Rewards: [{AngleRange: 10, Multiplication: 50}]}"};
    for (std::size_t index = 0; index < std::size(contents); ++index) {
        const std::string name = fmt::format("reward_{}", index);
        WriteContent(name + ".yaml", fmt::format("components:\n  - {}\n", contents[index]));
        EXPECT_FALSE(Content::Load<SceneObject>(name)) << contents[index];
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("is not within"))) << contents[index];
    }

    // The highest reward is 100000000, so the factor 5 makes it 500000000. With room for 1000, the
    // balance fills up and 499999000 is reported as left over; the panel then counts up to 1000,
    // not to the full reward.
    Open(ranges::Rewards.High);
    StopAt(0);
    BalanceManager::SetCurrentBalance(BalanceManager::MostBalance - 1000);
    Panel->PayReward();
    EXPECT_EQ(BalanceManager::CurrentBalance(), BalanceManager::MostBalance);
    EXPECT_TRUE(Logged("499999000 of the 500000000 added to 2147482646 could not be taken"));
    RunSeconds(1.7);
    EXPECT_EQ(Panel->PayedRewardText->GetText(), "1000<sprite=0>");

    BalanceManager::AddToBalance(ranges::Money.High);
    EXPECT_EQ(BalanceManager::CurrentBalance(), BalanceManager::MostBalance);
    EXPECT_FALSE(BalanceManager::CanAfford(BalanceManager::Priceless));
}

TEST_F(RewardTest, ARandomRewardIsInWholeTensBelowTheUpperBound) {
    const auto original = Spawn("components: [LevelMoneyPayer: {RandomReward: true, RandomRewardRange: [100, 130]}]");
    std::set<int> drawn;
    // Each copy draws its own reward. If the three values are equally likely, 200 draws leave
    // practically no chance of missing one, and 130 must not appear.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(Instantiate(original)->Find<Game::LevelMoneyPayer>()->Reward);
    EXPECT_EQ(drawn, (std::set{100, 110, 120}));
}

}  // namespace
