/*
 * Opens the daily reward panel on a chosen device date, with local servers giving the time, and
 * checks the coins paid, the dates saved and the texts shown. A test relaunches the game on a
 * date, sets the server list and then opens the panel. That order matters, because the servers are
 * asked once in a run and a list set later comes too late for that question. What is saved
 * outlasts a relaunch, so a test can prepare its saves before launching.
 */
#include <chrono>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"
#include "game/garage/MenuTest.h"
#include "game/rewards/DailyRewardUIElement.h"
#include "support/LoopbackServer.h"

namespace RewardSytem::DailyRewardSystem {
namespace {

using namespace engine;
using test::LoopbackServer;
using testing::Contains;

// Read as 2031-05-06T23:59:00, one minute before midnight, so a test reaches the next day by
// running little more than 60 s.
constexpr const char* HealthyReply = "\n60000 31-05-06 23:59:00 00 0 0 50.0 UTC *\n";

class DailyRewardsTest : public test::MenuTest {
protected:
    // The date is a launch option, so it takes a relaunch to apply. The relaunch also begins a new
    // run, in which the servers may be asked again.
    void LaunchOn(std::string_view date) {
        Options.StartDate = DateTime::Parse(date);
        Relaunch();
    }

    // Entering the menu anew makes each call a fresh visit within the same run.
    void OpenPanel() {
        Enter("Menu");
        Press("DailyRewards");
    }

    static void UseServers(std::vector<std::string> addresses) {
        Service<Settings>().SetList("daily_rewards.servers", std::move(addresses));
    }
};

TEST_F(DailyRewardsTest, OnlyTheDueDayPaysAndOnlyOnceWhateverIsPressed) {
    // Three seconds before midnight, so that the countdown can run out within the test.
    LaunchOn("2031-03-01T23:59:57");
    OpenPanel();
    EXPECT_TRUE(Named("Badge")->IsActive());
    EXPECT_TRUE(BoundsOf("Day1").Contains(Sight::FindByText("Collect").Centre)) << "the tile says it";
    EXPECT_EQ(Sight::FindByText("are not for sale in the garage").State, Reach::Reachable) << "what VIP means";
    // The handlers are called directly, so even a tile whose button cannot be pressed gets its
    // call. Day2 comes both before and after the payment of Day1, and the 250 coins of Day1 must
    // be all that is paid.
    for (const char* day : {"Day2", "Day1", "Day1", "Day2", "Day7"})
        On<UI::DailyRewardUIElement>(day)->OnPayOutButtonPressed();
    EXPECT_EQ(Balance::CurrentBalance(), 250);
    EXPECT_FALSE(Named("Badge")->IsActive());

    RunFrames();
    EXPECT_THAT(Sight::Texts(), testing::IsSupersetOf({"Tomorrow", "Next reward in: 2s"}));
    EXPECT_THAT(Sight::Texts(), testing::Not(Contains("Collect"))) << "tomorrow's tile is lit, but not to be collected";
    // Nor is it lit as a tile to collect now is: the due light is dimmed over it.
    const auto dimmed = [](const char* day) {
        return Named(day)->GetTransform().FindChild("Waiting")->GetSceneObject().IsActive();
    };
    EXPECT_TRUE(dimmed("Day2"));
    for (const char* day : {"Day1", "Day3", "Day7"}) EXPECT_FALSE(dimmed(day)) << day;
    // This goes past midnight with the panel still open: the countdown has to stop at 0s and not
    // turn negative.
    RunSeconds(5);
    EXPECT_THAT(Sight::Texts(), Contains("Next reward in: 0s"));
}

TEST_F(DailyRewardsTest, AServersDateHoldsOverTheDevices) {
    const LoopbackServer server(LoopbackServer::Tcp(HealthyReply));
    // It differs from the healthy reply in its date and in having a 2 where that one has a 0
    // before 50.0. Were it accepted, the saved date would fall in 2040.
    const LoopbackServer sick(LoopbackServer::Tcp("\n60000 40-01-01 00:00:00 00 0 2 50.0 UTC *\n"));
    for (const char* deviceDate : {"2020-01-01T12:00:00", "2035-01-01T12:00:00"}) {
        LaunchOn(deviceDate);
        // The usable server comes last, so both a refused reply and a refused connection have to
        // be passed over to reach it.
        UseServers({sick.Address(), "127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()), server.Address()});
        OpenPanel();
        Press("Day1");
        Press("Day2");
        EXPECT_EQ(Balance::CurrentBalance(), 250);
        EXPECT_EQ(Saves::Load("LastPayedOutDate", DateTime()), DateTime::Parse("2031-05-06T23:59:00"));
        // The wait is to the server's midnight, whatever the device says.
        RunFrames();
        // From 23:59:00 a minute is left, and the pattern allows for up to ten seconds gone by.
        EXPECT_THAT(Sight::Texts(), Contains(testing::MatchesRegex("Next reward in: (1m 0s|5[0-9]s)")));
    }
}

TEST_F(DailyRewardsTest, ABadReplyLeavesTheDevicesClock) {
    // In turn: nothing, no date at all, a month 13, a 30 February, an hour 25, and a valid reply
    // followed by 5000 spaces, which is refused although its beginning could be read.
    for (const std::string& reply :
         {std::string(), std::string("hello"), std::string("\n60000 31-13-06 10:00:00 00 0 0 x"),
          std::string("\n60000 31-02-30 10:00:00 00 0 0 x"), std::string("\n60000 31-05-06 25:00:00 00 0 0 x"),
          HealthyReply + std::string(5000, ' ')}) {
        LaunchOn("2020-01-01T12:00:00");  // the servers are asked once in a run
        const LoopbackServer server(LoopbackServer::Tcp(reply));
        UseServers({server.Address()});
        EXPECT_EQ(DailyRewardSystem::GetServerTime(), DateTime::Now()) << reply;
    }
}

TEST_F(DailyRewardsTest, SilentServersShareOneDeadline) {
    LaunchOn("2020-01-01T12:00:00");
    const LoopbackServer server(LoopbackServer::Silent());
    // The same silent server stands in the list nine times. If each entry had a deadline of its
    // own, all nine would be asked; with one for the whole list, time runs out before its end.
    UseServers(std::vector(9, server.Address()));
    Service<Settings>().Set("daily_rewards.deadline", "0.1");
    EXPECT_EQ(DailyRewardSystem::GetServerTime(), DateTime::Now());
    EXPECT_LT(server.Requests().size(), 9u);
}

TEST_F(DailyRewardsTest, TheServersAreAskedOnceARunAndTheirTimeRunsOnFromThen) {
    const LoopbackServer server(LoopbackServer::Tcp(HealthyReply));
    LaunchOn("2020-01-01T12:00:00");
    UseServers({server.Address()});
    OpenPanel();
    // 23:59:00 and 90 s make 00:00:30 on the 7th. The date saved below is therefore the server's
    // time carried on by the game, as the second visit sends no request.
    RunSeconds(90, 0.5);  // past the server's midnight
    OpenPanel();
    Press("Day1");
    EXPECT_EQ(Saves::Load("LastPayedOutDate", DateTime()).Date(), DateTime::Parse("2031-05-07T00:00:00"));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(DailyRewardsTest, AfterTheMachineSleptTheServersAreAskedAgainAndTheNextDayIsDue) {
    const LoopbackServer evening(LoopbackServer::Tcp(HealthyReply));
    const LoopbackServer morning(LoopbackServer::Tcp("\n60000 31-05-07 09:30:00 00 0 0 50.0 UTC *\n"));
    const std::string silent = "127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort());
    // Without an answer in the morning, the device's clock carries the evening's time over the night.
    using Morning = std::pair<std::string, std::string>;  // the server, and when the second day was paid
    // With the morning server the second day is paid at the time it tells, 09:30. With nothing
    // listening, 23:59 and ten hours asleep give 09:59.
    for (const auto& [server, paidAt] :
         {Morning{morning.Address(), "2031-05-07T09:30"}, {silent, "2031-05-07T09:59"}}) {
        SCOPED_TRACE(server);
        LaunchOn("2020-01-01T12:00:00");
        // Clears the payments of the pass before, or Day1 would not be due again.
        Service<KeyValueStore>().DeleteAll();
        UseServers({evening.Address()});
        OpenPanel();
        Press("Day1");
        UseServers({server});
        // A sleep of no length comes first: it is still the same evening, so Day2 must not pay,
        // and the new server must not be asked. Only the ten hours bring a request, which is why
        // the morning server counts one in all.
        for (const double night : {0.0, 10.0 * 3600}) {
            Suspend(night);
            OpenPanel();
            Press("Day2");
        }
        EXPECT_EQ(Saves::Load("LastPayedOutDate", DateTime()).ToText().substr(0, 16), paidAt);
        EXPECT_EQ(Saves::Load("LastPayedOutDayIndex", 0), 1) << "the second day, once";
    }
    EXPECT_EQ(morning.Requests().size(), 1u);
}

TEST_F(DailyRewardsTest, AfterNoAnswerLaterVisitsTakeTheDevicesClockWithoutWaiting) {
    using Clock = std::chrono::steady_clock;
    // Measures real time, since waiting for a server does not show in the simulated seconds.
    const auto secondsFor = [](const std::function<void()>& work) {
        const Clock::time_point start = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const LoopbackServer silent(LoopbackServer::Silent());
    LaunchOn("2020-01-01T12:00:00");
    UseServers({silent.Address()});
    Service<Settings>().Set("daily_rewards.deadline", ".inf");  // refused, and taken as the usual 2 s
    // The first visit may wait out the 2 s deadline. The second has to be almost immediate, as the
    // failed attempt is remembered for the run.
    EXPECT_LT(secondsFor([&] { OpenPanel(); }), 5);
    EXPECT_TRUE(TookError("daily_rewards.deadline must be a number from 0.1 to 9"));
    EXPECT_LT(secondsFor([&] { OpenPanel(); }), 0.5);
    Press("Day1");
    EXPECT_EQ(Saves::Load("LastPayedOutDate", DateTime()).Date(), DateTime::Parse("2020-01-01T00:00:00"));
    EXPECT_EQ(silent.Requests().size(), 1u);
}

// Today is 2031-03-01T10:00, so the limit is 10:00 on the 2nd. A save from 20:00 on the 2nd is 34
// hours ahead and counts as damaged, so Day5 pays; one from 08:00 is 22 hours ahead and counts as
// today's payment, so nothing is paid.
TEST_F(DailyRewardsTest, ASavedDateAheadOfTodayByMoreThanADayIsDamaged) {
    // the saved date | the due day's coins paid on 2031-03-01, after day 4 was collected
    const std::pair<const char*, int> cases[] = {
        {"2099-12-31T00:00:00", 1000},  // the cycle goes on from the day saved
        {"2031-03-02T20:00:00", 1000},
        {"2031-03-02T08:00:00", 0},  // another time zone's today
        {"2031-03-01T06:00:00", 0},
    };
    for (const auto& [saved, paid] : cases) {
        // Days are saved counting from zero, so 3 is day 4.
        Saves::Save("LastPayedOutDayIndex", 3);
        Saves::Save("WillPayOutDayUpdated", true);
        Saves::Save("LastPayedOutDate", *DateTime::Parse(saved));
        Saves::Save("DateOfBeginningOfRewardCycle", *DateTime::Parse(saved));
        // Each pass starts from no coins, so the balance afterwards is what Day5 alone paid.
        Saves::Save(Balance::BALANCE_SAVE_KEY, 0);
        LaunchOn("2031-03-01T10:00:00");
        OpenPanel();
        Press("Day5");
        EXPECT_EQ(Balance::CurrentBalance(), paid) << saved;
        // Whatever was saved, neither date may remain more than a day ahead, or it would hold back
        // later rewards.
        const DateTime latest = *DateTime::Parse("2031-03-02T10:00:00");
        EXPECT_LE(Saves::Load("LastPayedOutDate", DateTime()), latest) << saved;
        EXPECT_LE(Saves::Load("DateOfBeginningOfRewardCycle", DateTime()), latest) << saved;
    }
}

TEST_F(DailyRewardsTest, ARewardWithoutItsDataHasNoIconAndStillPays) {
    for (const char* kind : {"Coin", "Vehicle"})
        WriteContent(std::string("LootRewards/") + kind + ".yaml", "type: Gone");
    // 6 is Day7 counted from zero. No payment date is saved with it, and the day itself is due,
    // not the one after it.
    Saves::Save("LastPayedOutDayIndex", 6);
    OpenPanel();
    Press("Day7");
    EXPECT_FALSE(RewardClasses::CoinReward(1).GetSprite());
    // Day7 gives both coins and a vehicle, and the missing data may cost neither of them.
    EXPECT_EQ(Balance::CurrentBalance(), 1250);
    EXPECT_EQ(Garage()->GetCurrentCarData(), Record("superbike"));
    EXPECT_TRUE(TookError("[MRVN]Data not found for Vehicle"));
    TakeErrors();
}

}  // namespace
}  // namespace RewardSytem::DailyRewardSystem
