/*
 * Drives an AdsController through refusal without modules, caching once the network is reachable,
 * and the wait after an interstitial. The fixture's callback appends each result to Answers, so
 * one comparison at the end checks both the values and their order. The probe address points at a
 * loopback server, and the test switches reachability off and on itself.
 */
#include "services/ads/AdsController.h"

#include <gmock/gmock.h>

#include "engine/core/Background.h"
#include "engine/net/Network.h"
#include "engine/services/AdvertCard.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace engine;
using Tavrolin::Scripts::HelpfulScripts::Utils::Advertisement::AdsController;
using test::LoopbackServer;

class AdsControllerTest : public test::EngineTest {
protected:
    // Lets background work finish before each frame, so that a frame can pick up its results. One
    // second takes about 50 frames of 0.02 s.
    void Play(double seconds) {
        for (double played = 0; played < seconds; played += FrameSeconds) {
            WaitForBackgroundWork();
            RunFrames();
        }
    }

    Callback<bool> Record() {
        return {Owner::Application(), [this](bool shown) { Answers.push_back(shown); }};
    }

    static constexpr AdsController::Placement Anywhere = AdsController::Placement::Default;
    std::vector<bool> Answers;
};

TEST_F(AdsControllerTest, WithoutModulesEveryShowIsRefusedSilently) {
    const Ref<AdsController> controller = Make<AdsController>();
    controller->Initialize();
    EXPECT_FALSE(controller->ShowInterstitial(Anywhere, false, Record()));
    EXPECT_FALSE(controller->ShowRewarded(Anywhere, false, Record()));
    EXPECT_TRUE(Answers.empty());
}

TEST_F(AdsControllerTest, AdvertsAreCachedOnceOnlineAndAgainAfterEveryShow) {
    const LoopbackServer site(LoopbackServer::Http(200));
    Service<Settings>().Set("network.probe_sites", site.Url());
    Service<Network>().OverrideReachability(false);
    const auto controller = Spawn(R"(
        components:
          - AdsController: {_advertisementModules: [~, {type: HouseAdvertisementModule, InterstitialAdsShowGap: 2}]})")
                                ->Find<AdsController>();
    controller->Initialize();
    Play(1);
    // This refusal reaches the callback and gives the first false in Answers, while a controller
    // without modules returns false and calls nothing.
    EXPECT_FALSE(controller->ShowRewarded(AdsController::ModuleName{4}, Anywhere, false, Record()));
    EXPECT_FALSE(Logged("Rewarded loaded!"));

    Service<Network>().OverrideReachability(true);
    Play(5);
    // Half a second is too short to earn the reward and 4 s is enough. The frames after each close
    // leave time for the answer and for the next advert to load.
    for (const double watched : {0.5, 4.0}) {
        EXPECT_TRUE(controller->ShowRewarded(Anywhere, false, Record()));
        Play(watched);
        EXPECT_TRUE(controller->IsShowingAds());
        FindInScene<AdvertCard>()->Close();
        Play(0.5);
    }
    EXPECT_THAT(Answers, testing::ElementsAre(false, false, true)) << "no such module; closed early; watched";

    controller->ShowInterstitial(Anywhere, false, Record());
    // With the gap at 2, the message must still be missing after 1.5 s and be there after 2.5 s.
    Play(1.5);
    EXPECT_FALSE(Logged("Can show interstitial!"));
    Play(1);
    EXPECT_TRUE(Logged("Can show interstitial!"));
}

}  // namespace
