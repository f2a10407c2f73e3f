/*
 * Checks how connectivity and the current time are worked out from servers that answer well, badly
 * or not at all. Small servers on the local machine play the remote side, and their addresses are
 * handed over through the settings. Requests run in the background, so a test starts one, waits
 * for that work, runs a frame and then reads what the callbacks collected. Time is simulated:
 * frames, sleep and changes to the device's clock are all set by the test.
 */
#include <gmock/gmock.h>

#include "engine/core/Background.h"
#include "engine/net/Network.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "utils/network/InternetChecker.h"
#include "utils/network/InternetTime.h"

namespace {

using namespace engine;
using namespace helpful;
using test::LoopbackServer;
using testing::ElementsAre;
using enum InternetChecker::ConnectionResult;
using Results = std::vector<InternetChecker::ConnectionResult>;

// The start date has to be in the options before the relaunch, which begins the engine again with
// the device clock at that date.
class Internet : public test::EngineTest {
protected:
    Internet() {
        Options.StartDate = DateTime::Parse("2030-01-01T00:00:00");
        Relaunch();
    }

    // The sites are stored before the component is created, so the list is in place however early
    // the checker reads it. The short timeout keeps a silent server from holding up the tests.
    static Ref<InternetChecker> CheckerOf(std::vector<std::string> sites) {
        Service<Settings>().SetList("network.probe_sites", std::move(sites));
        return SceneObject::Create("Checker")->Add<InternetChecker>(
            [](InternetChecker& checker) { checker.ProbeTimeout = 0.5f; });
    }

    // The callback keeps a reference to the vector, so the vector must outlive every check it is
    // given to. The application as owner means that it does not depend on any object in the scene.
    static Callback<InternetChecker::ConnectionResult> Into(Results& results) {
        return {Owner::Application(),
                [&results](InternetChecker::ConnectionResult result) { results.push_back(result); }};
    }

    // The frame after the wait gives the main loop a chance to deliver what the background work
    // has finished.
    void AwaitAnswers() {
        WaitForBackgroundWork();
        RunFrames();
    }

    // The address and timeout must be set before the query starts. The task has to be done even
    // when the server gave nothing usable. A failed ASSERT leaves only this helper, and the
    // calling test carries on.
    void AskTime(const std::string& address) {
        Service<Settings>().Set("network.time_server", address);
        Service<Settings>().Set("network.time_timeout", "0.3");
        const Task<> query = InternetTime::InitializeTime();
        AwaitAnswers();
        ASSERT_TRUE(query.IsDone());
    }
};

// The five sites fail in different ways: an error status, no answer, something that is not HTTP, a
// 3 MiB body and a refused connection. The large body comes with status 200, so a good status
// alone is not enough.
TEST_F(Internet, OverlappingChecksOfBadSitesAreEachAnsweredOnce) {
    const LoopbackServer broken(LoopbackServer::Http(500));
    const LoopbackServer silent(LoopbackServer::Silent());
    const LoopbackServer rubbish(LoopbackServer::Tcp("rubbish"));
    const LoopbackServer flood(LoopbackServer::Http(200, std::string(3 << 20, 'x')));
    const auto checker = CheckerOf({broken.Url(), silent.Url(), rubbish.Url(), flood.Url(),
                                    fmt::format("http://127.0.0.1:{}/", LoopbackServer::ClosedPort())});
    Results first;
    Results second;
    checker->CheckConnection(Into(first));
    // Started before the first check has been answered. Each caller must get its own single
    // result, neither lost nor shared.
    checker->CheckConnection(Into(second));
    AwaitAnswers();
    EXPECT_THAT(first, ElementsAre(CannotReachWebsite));
    EXPECT_THAT(second, ElementsAre(CannotReachWebsite));
}

TEST_F(Internet, TheLoopReportsOnlyChanges) {
    const LoopbackServer broken(LoopbackServer::Http(404));
    const LoopbackServer site(LoopbackServer::Http(200, "hello"));
    // The failing site comes first and must not decide the outcome while a later one answers.
    const auto checker = CheckerOf({broken.Url(), site.Url(), site.Url()});
    Results changes;
    Results own;
    checker->OnInternetStateChanged.Add(Into(changes));
    checker->CheckConnection(Into(own));
    AwaitAnswers();
    EXPECT_THAT(own, ElementsAre(Working, Working));
    EXPECT_TRUE(checker->IsInternetAvailable());

    // From here the loop has to find out by itself that the network is gone. Its listener hears
    // Working once although the caller's own check heard it twice, and then the new state once.
    Service<Network>().OverrideReachability(false);
    RunSeconds(11);
    EXPECT_THAT(changes, ElementsAre(Working, NetworkCardDisabled));
    EXPECT_EQ(site.Requests().size(), 4u);
}

TEST_F(Internet, TheClockTakesTheServersTimeAsOfTheReply) {
    // Moves on in frames of one second. Before any server has been asked, the clock simply runs on
    // from the device's start date.
    RunSeconds(100, 1);
    EXPECT_NEAR(InternetTime::UtcNow().SecondsSince(*Options.StartDate), 100, 0.01);

    const LoopbackServer server(LoopbackServer::Tcp("\n61392 26-12-18 09:55:37 00 0 0 50.0 UTC *\n"));
    AskTime(server.Address());
    // Stops game time, which must not stop this clock. From 09:55:37, 1.9 s leads to 38.9, and the
    // text drops the fraction and shows 38.
    Time::SetScale(0);
    RunSeconds(1.9);
    EXPECT_EQ(InternetTime::UtcNow().ToText(), "2026-12-18T09:55:38");
    EXPECT_EQ(InternetTime::UnixSecondsNow(), 1797587738);
}

TEST_F(Internet, TheClockGoesOnWhileTheMachineSleepsAndNoDeviceClockMovesIt) {
    const LoopbackServer evening(LoopbackServer::Tcp("\n61392 26-12-18 21:00:00 00 0 0 50.0 UTC *\n"));
    const LoopbackServer morning(LoopbackServer::Tcp("\n61393 26-12-19 07:30:00 00 0 0 50.0 UTC *\n"));
    AskTime(evening.Address());
    // Later queries go to another server, so its request count tells whether and how often the
    // clock asked again.
    Service<Settings>().Set("network.time_server", morning.Address());
    RunSeconds(90, 1);
    EXPECT_EQ(InternetTime::UtcNow().ToText(), "2026-12-18T21:01:30");
    EXPECT_TRUE(morning.Requests().empty()) << "the server is asked once while the clocks agree";

    // Ten hours of sleep added to 21:01:30 give 07:01:30. The first read must return that carried
    // time at once and also start a new query, whose answer of 07:30 shows only after the wait.
    Suspend(10 * 3600);
    EXPECT_EQ(InternetTime::UtcNow().ToText(), "2026-12-19T07:01:30") << "carried over the night, then asked again";
    AwaitAnswers();
    EXPECT_EQ(InternetTime::UtcNow().ToText(), "2026-12-19T07:30:00");
    RunSeconds(90, 1);
    // The value is not needed; the read gives the clock an occasion to ask again, which it must
    // not take.
    InternetTime::UtcNow();
    EXPECT_EQ(morning.Requests().size(), 1u);

    for (const double set : {-24.0 * 3600, 24.0 * 3600}) {
        SetDeviceClockBy(set);
        // The first 15 characters stop after the tens of the minute, so any time from 07:30 to
        // 07:39 passes. A clock that followed the device would be a whole day off.
        EXPECT_EQ(InternetTime::UtcNow().ToText().substr(0, 15), "2026-12-19T07:3")
            << "the device's clock moved by " << set;
        AwaitAnswers();
    }
    EXPECT_EQ(morning.Requests().size(), 3u) << "asked again each time the device's clock was set";
}

TEST_F(Internet, ABadTimeServerLeavesTheDeviceClock) {
    // No answer, too little text, a month of 13 with a day of 45, and a flood of digits are among
    // the replies that must all be turned down.
    for (const auto& behaviour :
         {LoopbackServer::Silent(), LoopbackServer::Tcp("short"), LoopbackServer::Tcp("\n61392 26-13-45 09:55:37 00"),
          LoopbackServer::Tcp("\n61392 26-12-18 09:55:37 00", 100), LoopbackServer::Tcp(std::string(3 << 20, '7'))}) {
        const LoopbackServer server(behaviour);
        AskTime(server.Address());
    }
    // Only the date is compared, since the clock has run on a little while the servers were asked.
    EXPECT_EQ(InternetTime::UtcNow().Date(), *Options.StartDate);
}

TEST_F(Internet, WithoutSitesACheckFailsAtOnce) {
    Results results;
    // There is no wait here, so the result has to arrive within the call itself.
    CheckerOf({})->CheckConnection(Into(results));
    EXPECT_THAT(results, ElementsAre(CannotReachWebsite));
}

}  // namespace
