#include "engine/storage/Settings.h"
#include "game/garage/MenuTest.h"
#include "game/rewards/DailyRewardUIElement.h"
#include "support/LoopbackServer.h"

namespace RewardSytem::DailyRewardSystem {
namespace {

using namespace engine;
using test::LoopbackServer;
using testing::Contains;

constexpr const char* HealthyReply = "\n60000 31-05-06 23:59:00 00 0 0 50.0 UTC *\n";

class DailyRewardsTest : public test::MenuTest {
protected:
    void LaunchOn(std::string_view date) {
        Options.StartDate = DateTime::Parse(date);
        Relaunch();
    }

    void OpenPanel() {
        Enter("Menu");
        Press("DailyRewards");
    }

    static void UseServers(std::vector<std::string> addresses) {
        Service<Settings>().SetList("daily_rewards.servers", std::move(addresses));
    }
};

TEST_F(DailyRewardsTest, OnlyTheDueDayPaysAndOnlyOnceWhateverIsPressed) {
    LaunchOn("2031-03-01T23:59:57");
    OpenPanel();
    EXPECT_TRUE(Named("Badge")->IsActive());
    for (const char* day : {"Day2", "Day1", "Day1", "Day2", "Day7"})
        On<UI::DailyRewardUIElement>(day)->OnPayOutButtonPressed();
    EXPECT_EQ(Balance::CurrentBalance(), 250);
    EXPECT_FALSE(Named("Badge")->IsActive());

    RunFrames();
    EXPECT_THAT(Sight::Texts(), testing::IsSupersetOf({"Tomorrow", "Next reward in: 2s"}));
    RunSeconds(5);
    EXPECT_THAT(Sight::Texts(), Contains("Next reward in: 0s"));
}

TEST_F(DailyRewardsTest, AServersDateHoldsOverTheDevices) {
    const LoopbackServer server(LoopbackServer::Tcp(HealthyReply));
    const LoopbackServer sick(LoopbackServer::Tcp("\n60000 40-01-01 00:00:00 00 0 2 50.0 UTC *\n"));
    for (const char* deviceDate : {"2020-01-01T12:00:00", "2035-01-01T12:00:00"}) {
        LaunchOn(deviceDate);
        UseServers({sick.Address(), "127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()), server.Address()});
        OpenPanel();
        Press("Day1");
        Press("Day2");
        EXPECT_EQ(Balance::CurrentBalance(), 250);
        EXPECT_EQ(Saves::Load("LastPayedOutDate", DateTime()), DateTime::Parse("2031-05-06T23:59:00"));
    }
}

TEST_F(DailyRewardsTest, ABadReplyLeavesTheDevicesClock) {
    LaunchOn("2020-01-01T12:00:00");
    for (const std::string& reply :
         {std::string(), std::string("hello"), std::string("\n60000 31-13-06 10:00:00 00 0 0 x"),
          std::string("\n60000 31-02-30 10:00:00 00 0 0 x"), std::string("\n60000 31-05-06 25:00:00 00 0 0 x"),
          HealthyReply + std::string(5000, ' ')}) {
        const LoopbackServer server(LoopbackServer::Tcp(reply));
        UseServers({server.Address()});
        EXPECT_EQ(DailyRewardSystem::GetServerTime(), DateTime::Now()) << reply;
    }
}

TEST_F(DailyRewardsTest, SilentServersShareOneDeadline) {
    LaunchOn("2020-01-01T12:00:00");
    const LoopbackServer server(LoopbackServer::Silent());
    UseServers(std::vector(9, server.Address()));
    Service<Settings>().Set("daily_rewards.deadline", "0.1");
    EXPECT_EQ(DailyRewardSystem::GetServerTime(), DateTime::Now());
    EXPECT_LT(server.Requests().size(), 9u);
}

TEST_F(DailyRewardsTest, ARewardWithoutItsDataHasNoIconAndStillPays) {
    for (const char* kind : {"Coin", "Vehicle"})
        WriteContent(std::string("LootRewards/") + kind + ".yaml", "type: Gone");
    Saves::Save("LastPayedOutDayIndex", 6);
    OpenPanel();
    Press("Day7");
    EXPECT_FALSE(RewardClasses::CoinReward(1).GetSprite());
    EXPECT_EQ(Balance::CurrentBalance(), 1250);
    EXPECT_EQ(Garage()->GetCurrentCarData(), Record("superbike"));
    EXPECT_TRUE(TookError("[MRVN]Data not found for Vehicle"));
    TakeErrors();
}

}  // namespace
}  // namespace RewardSytem::DailyRewardSystem
