/*
 * Checks adverts from request to result: a test asks AdManager for one, finds the AdvertCard in
 * the scene, closes it, and compares the answers in the fixture or the lines in the event journal.
 * Start loads the services' scene and then an empty one, so those tests run against services that
 * outlived their scene. Rewards and impressions are also raised directly on AdvertService, to
 * imitate events that no card caused.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/feedback/TimeScaleManager.h"
#include "engine/input/Input.h"
#include "engine/services/AdvertCard.h"
#include "engine/services/AdvertService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/EventJournal.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdManager.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class AdvertsTest : public test::EngineTest {
protected:
    /// Starts the services, then leaves their scene as the game does.
    void Start(const std::string& cooldown = "30") {
        // Both settings go in before the scene that starts the services. The cooldown is text so
        // that a test can pass one that is not a number.
        Service<Settings>().Set("remote_config.inter_cd", cooldown);
        Service<Settings>().Set("adverts.rewarded_seconds", "2");
        LoadScene("[{template: services/outside_services}]", "First");
        RunSeconds(2);
        LoadScene("[]", "Second");
    }

    static Ref<AdvertCard> Card() { return FindInScene<AdvertCard>(); }

    void AskForReward(Owner owner = Owner::Application()) {
        AdManager::Instance()->ShowRewarded("Shop", {owner, [this](bool earned) { Answers.push_back(earned); }});
    }

    // A card must be showing when the time is up. The four frames afterwards let the close take
    // effect before anything is checked.
    void CloseAfter(double seconds) {
        RunSeconds(seconds);
        Card()->Close();
        RunFrames(4);
    }

    // Counts the lines that contain the text, not its occurrences. A journal that does not exist
    // counts as 0.
    static int JournalLines(std::string_view text) {
        int count = 0;
        std::ifstream journal(EventJournal::Path());
        for (std::string line; std::getline(journal, line);) count += line.find(text) != line.npos;
        return count;
    }

    std::vector<bool> Answers;
};

TEST_F(AdvertsTest, InterstitialsKeepTheRemoteCooldownAndLeaveSlowMotionAlone) {
    Start("10");
    // About 2 s have passed since the services started, so this request falls inside the cooldown
    // of 10 and is dropped, not kept for later. By the second request about 11 s have passed.
    AdManager::Instance()->ShowInter("finish");
    RunSeconds(9);
    EXPECT_FALSE(Card());

    AdManager::Instance()->ShowInter("finish");
    // The half second of slow motion is requested while the advert holds time still. Three seconds
    // of frames must not use it up, so the scale after the close is 0.2 and not 1.
    Service<TimeScaleManager>().SetFor(0.2f, 0.5f);
    RunFrames(2);
    const double frozenAt = Time::Now();
    RunSeconds(3);
    EXPECT_EQ(Time::Now(), frozenAt);
    CloseAfter(0);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    RunSeconds(11);
    EXPECT_EQ(Time::Scale(), 1);

    AdManager::Instance()->ShowInter("lose");
    RunFrames(2);
    EXPECT_TRUE(Card()) << "the next advert was loaded after the close";
    // Two requests named this placement, but the refused one must leave no line.
    EXPECT_EQ(JournalLines(R"("type":"Interstitial","network":"house","placement":"finish")"), 1);
}

TEST_F(AdvertsTest, EscapeClosesACardAlthoughTheClocksStandStill) {
    Start();
    AskForReward();
    RunSeconds(1);
    ASSERT_TRUE(Card());
    Service<Input>().Feed().SetKey(Key::Escape, true);
    RunFrames(4);
    EXPECT_FALSE(Card());
}

TEST_F(AdvertsTest, AMalformedRemoteCooldownIsReportedOnceAndChangesNothing) {
    Start("soon");
    // The text "soon" gives no number, so a positive cooldown must remain in force.
    EXPECT_GT(AdManager::Instance()->interCooldown, 0);
    const auto entries = Log::Entries();
    EXPECT_EQ(std::ranges::count(entries, LogLevel::Warning, &LogEntry::Level), 1);
}

TEST_F(AdvertsTest, EachRewardedRequestIsPaidAtMostOnce) {
    Start();
    Spawn("{template: services/outside_services, remove: [':AdManager', ':SDKAnalyticsManager']}");
    // Raises the reward event without a card, as a late or repeated report would.
    const auto repeatReward = [] {
        Service<AdvertService>().Events.Invoke({AdvertKind::RewardedVideo, AdvertHappening::Rewarded});
    };

    AskForReward();
    AskForReward();
    EXPECT_THAT(Answers, ElementsAre(false)) << "refused, without replacing the advert that is showing";
    // 2.5 s is more than the 2 s set in Start, so the first request earns its reward. The repeated
    // event must then add nothing.
    CloseAfter(2.5);
    repeatReward();
    EXPECT_THAT(std::exchange(Answers, {}), ElementsAre(false, true));

    // Closing after 0.5 of the 2 s answers false. The first late reward may still turn that into
    // one true, and the second finds no request left to pay.
    AskForReward();
    CloseAfter(0.5);
    repeatReward();
    repeatReward();
    EXPECT_THAT(std::exchange(Answers, {}), ElementsAre(false, true)) << "closed early, then a late reward";

    Lifeline shopItem;
    AskForReward(shopItem);
    // Renewing the lifeline cuts off the callback bound to it, so even a fully watched advert
    // gives no answer.
    shopItem.Renew();
    CloseAfter(2.5);
    EXPECT_THAT(Answers, ElementsAre());
}

TEST_F(AdvertsTest, WithAdvertsOffNothingShowsUntilALaterAttemptLoadsOne) {
    Service<Settings>().Set("adverts.enabled", "false");
    Start();
    Service<Settings>().Set("adverts.enabled", "true");
    // Nothing was loaded while adverts were off, so this attempt is answered false, but it starts
    // the load that the next one uses.
    AskForReward();
    RunFrames(2);
    EXPECT_FALSE(Card());
    AskForReward();
    CloseAfter(2.5);
    EXPECT_THAT(Answers, ElementsAre(false, true));
}

TEST_F(AdvertsTest, OnlyRevenueWorthReportingReachesAttribution) {
    Start();
    for (const std::optional<double> revenue :
         {std::optional(0.00001), std::optional(0.000009), std::optional<double>()}) {
        // Just the first of the three is reported: 0.000009 is too small and the last has no
        // value. The second check below confirms which one by its 1e-05.
        Service<AdvertService>().Impressions.Invoke({.Revenue = revenue});
    }
    EXPECT_EQ(JournalLines("ad_revenue"), 1);
    EXPECT_EQ(JournalLines(R"("currency":"USD","revenue":1e-05,"ad_unit":"","country":"","placement":"")"), 1);
}

TEST_F(AdvertsTest, TheJournalStaysBounded) {
    // Writes at least a million characters. The size of the ".old" file is read with a call that
    // throws when the file is missing, so the test also proves that the journal was rolled over.
    for (int event = 0; event < 1000; ++event) Service<AnalyticsService>().SendDesignEvent(std::string(1000, 'x'));
    EXPECT_LE(std::filesystem::file_size(EventJournal::Path()), EventJournal::MostBytes);
    EXPECT_LE(std::filesystem::file_size(EventJournal::Path() + ".old"), EventJournal::MostBytes);
}

}  // namespace
