#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "engine/content/Content.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/road/Road.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Sight.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventController.h"
#include "foundation/events/LossReport.h"
#include "foundation/saving/SaveController.h"
#include "game/economy/BalanceManager.h"
#include "game/levels/CarFailChecker.h"
#include "game/levels/LevelMoneyPayer.h"
#include "game/levels/VehicleSpawner.h"
#include "game/race/MultiplayerLevelSpawner.h"
#include "game/race/RaceController.h"
#include "game/race/Racer.h"
#include "playtest/driving/Autopilot.h"
#include "playtest/levels/Catalogue.h"
#include "support/InterfaceTest.h"
#include "vehicle/ai/RaceAIControl.h"
#include "vehicle/core/CarController.h"

namespace {

using namespace engine;
using namespace Multiplayer;
using helpful::SaveController;
using Morvane::Scripts::Manager::BalanceManager;
using testing::ElementsAre;

constexpr const char* RaceNumberKey = MultiplayerLevelSpawner::MP_LEVEL_INDEX_SAVE_KEY;

class RaceTest : public test::InterfaceTest {
protected:
    void StartUp() {
        Scenes::Load("Startup");
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Menu"; }));
    }

    void EnterRace(int number) {
        SaveController::Save(RaceNumberKey, number);
        Scenes::Load("Race");
        RunSeconds(0.5);
    }

    bool Wins() {
        EXPECT_TRUE(RunUntil([] { return Named("WinPanel")->IsActive() || Named("LosePanel")->IsActive(); }, 120));
        return Named("WinPanel")->IsActive();
    }

    void MakeLeaderboard() {
        Spawn(R"(
            components: [RaceController: {LeaderboardText: Line}]
            children: [{name: Leaderboard, children: [{name: Line, components: [Text]}]}]
        )");
    }

    static Ref<Racer> MakeRacer(const char* name, int checkpoint, float distance) {
        const Ref<Racer> racer = Make<Racer>();
        racer->Name = name;
        racer->CurrentCheckpointIndex = checkpoint;
        racer->DistanceToNextCheckpoint = distance;
        return racer;
    }

    std::vector<std::string> Lines() {
        RunFrames(11);
        std::vector<std::string> lines;
        for (const Ref<Text>& line : Named("Leaderboard")->FindAllInChildren<Text>()) lines.push_back(line->GetText());
        return lines;
    }
};

TEST_F(RaceTest, TheLeaderboardRanksAndOutlivesItsRacers) {
    MakeLeaderboard();
    EXPECT_FALSE(Named("Leaderboard")->IsActive());
    const Ref<Racer> racers[] = {MakeRacer("bolt", 1, 5), MakeRacer("", 1, 2), MakeRacer("ace", 2, 90)};
    EXPECT_THAT(Lines(), ElementsAre("1. Ace\n", "2. \n", "3. Bolt\n"));

    racers[2]->GetSceneObject().Destroy();
    EXPECT_THAT(Lines(), ElementsAre("1. \n", "2. Bolt\n"));
    racers[0]->GetSceneObject().Destroy();
    racers[1]->GetSceneObject().Destroy();
    EXPECT_THAT(Lines(), ElementsAre(""));

    MakeRacer("late", 0, 1);
    MakeRacer("later", 0, 2);
    EXPECT_THAT(Lines(), ElementsAre("1. Late\n", "2. Later\n"));
}

// What the lose panel shows: the place of the vehicle tagged Player, and the order of all.
TEST_F(RaceTest, TheStandingsNameThePlayersPlaceAndTheOrder) {
    MakeLeaderboard();
    const auto race = FindInScene<RaceController>();
    MakeRacer("ace", 2, 90);
    MakeRacer("bolt", 1, 5);
    Lines();
    EXPECT_EQ(race->PlayerPlace(), "");  // a race without the player's vehicle

    const Ref<Racer> you = MakeRacer("you", 1, 2);
    you->GetSceneObject().SetTag("Player");
    Lines();
    EXPECT_EQ(race->PlayerPlace(), "You were 2nd of 3");
    EXPECT_EQ(race->Order(), "1. Ace\n2. You\n3. Bolt");

    // Rivals who come in ahead of all push the player back, one place each: bolt stays behind.
    const std::pair<int, const char*> places[] = {{11, "You were 11th of 12"}, {12, "You were 12th of 13"},
                                                  {13, "You were 13th of 14"}, {21, "You were 21st of 22"},
                                                  {22, "You were 22nd of 23"}, {23, "You were 23rd of 24"}};
    int racers = 3;
    for (const auto& [place, expected] : places) {
        for (; racers < place + 1; ++racers) MakeRacer("rival", 3, 1);
        Lines();
        EXPECT_EQ(race->PlayerPlace(), expected);
    }
}

// A race the player lost by failing says what ended it below the title, above the place; one a rival won says only the
// place, unless the player was held up when the rival came in, however short of the time that loses a run, or away
// from any scenery, which loses no race by itself.
TEST_F(RaceTest, TheLosePanelSaysWhatEndedARaceOnlyWhenThePlayerFailed) {
    using namespace helpful;
    StartUp();
    const auto rivalWins = [] { EventController::Invoke(DefaultEventMessage::OnPlayerLose, true); };
    const auto start = [this] {
        RunSeconds(2);
        Type(Key::Up);  // at the signal, and no further: the grid has no scenery within the stuck check's reach
    };
    const auto standStill = [&] {
        start();
        RunSeconds(Game::CarFailChecker::STUCK_TIME + 1);
    };
    const auto drive = [&] {
        start();
        Feed().SetKey(Key::Up, true);
        RunSeconds(4);
    };
    // Laid against the barrier on the right, beside the grid, rolled about the road's direction by `roll` degrees, and
    // left there for less than the time that loses a run.
    const auto crash = [&](float roll, double seconds) {
        return [=, this] {
            start();
            const Ref<Road> road = FindInScene<Road>();
            const RoadPoint point = road->PointAt(30);
            const Ref<RigidBody> body = FindInScene<Game::VehicleSpawner>()->CarController->RB();
            const Quaternion rolled = Quaternion::AngleAxis(roll, point.Forward) * point.Rotation();
            body->SetRotation(rolled);
            body->SetPosition(point.Beside(point.Width / 2 - 0.4f, 1.0f));
            body->SetVelocity(Vector3::Zero);
            body->SetAngularVelocity(Vector3::Zero);
            RunSeconds(seconds);
            EXPECT_LT((body->Rotation() * Vector3::Up).y, 0.7f) << "it fell back on its wheels";
        };
    };
    const std::tuple<std::function<void()>, std::function<void()>, const char*> losses[] = {
        {[] {}, [] { LossReport::Send(LossCause::Stuck); }, "You got stuck"},
        {[] {}, rivalWins, nullptr},
        {drive, rivalWins, nullptr},
        {standStill, rivalWins, "You got stuck"},
        {crash(90, 3), rivalWins, "You got stuck"},  // on its side, the floor to the barrier
        {crash(180, 2), rivalWins, "You flipped over"}};
    for (const auto& [before, lose, line] : losses) {
        EnterRace(0);
        RunSeconds(6);
        before();
        lose();
        Feed().SetKey(Key::Up, false);
        RunSeconds(1);
        ASSERT_TRUE(Named("LosePanel")->IsActive()) << line;
        EXPECT_THAT(Sight::Texts(), testing::Contains(testing::StartsWith("You were ")));
        if (line) {
            EXPECT_THAT(Sight::Texts(), testing::Contains(line));
            EXPECT_GE(BoundsOf("Cause").Min().y, BoundsOf("LostPlace").Max().y);
        } else {
            EXPECT_FALSE(Named("Cause")->IsActive());
        }
    }
}

// A player crawling along a barrier when a rival comes in, as one up a climb on an engine worn by damage, was held up
// there, though never for long on one spot; one scraping along it at a pace was racing, and one crawling in the middle
// of the road, away from any scenery, was only slow. On the bend of each track that climbs the most, by its outside
// barrier.
TEST_F(RaceTest, APlayerCrawlingAlongABarrierWhenARivalComesInGotStuck) {
    StartUp();
    const int tracks = std::ssize(Content::Load<MultiplayerLevelLibrary>("race/tracks")->Levels);
    for (int track = 0; track < tracks; ++track) {
        for (const double fps : {30, 45, 60, 90}) {
            const struct {
                float Speed;  ///< m/s
                bool ByTheBarrier;
                bool Stuck;
            } runs[] = {{1.5f, true, true}, {8, true, false}, {1.5f, false, false}};
            for (const auto& [speed, byTheBarrier, stuck] : runs) {
                SCOPED_TRACE(testing::Message() << "track " << track << " at " << fps << " fps, " << speed << " m/s"
                                                << (byTheBarrier ? " by the barrier" : " in the middle"));
                const double frame = 1 / fps;
                EnterRace(track);
                RunSeconds(8, frame);
                Type(Key::Up);

                const Ref<Road> road = FindInScene<Road>();
                std::optional<size_t> bend;
                for (size_t index = 0; index < road->Segments.size(); ++index) {
                    const RoadSegment& segment = road->Segments[index];
                    const float outside = segment.Turn > 0 ? -1 : 1;
                    if (segment.Turn == 0 || !segment.Includes(segment.Barriers.value_or(road->Barriers), outside))
                        continue;
                    if (!bend || segment.Climb > road->Segments[*bend].Climb) bend = index;
                }
                ASSERT_TRUE(bend) << "no bend with a barrier outside";
                const float side = road->Segments[*bend].Turn > 0 ? -1 : 1;
                const std::span<const RoadPoint> points = road->Line().Points(*bend);
                float along = points[points.size() / 3].Distance;
                const RoadPoint start = road->PointAt(along);
                const Ref<RigidBody> body = FindInScene<Game::VehicleSpawner>()->CarController->RB();
                body->SetRotation(start.Rotation());
                const float out = byTheBarrier ? side : 0;
                body->SetPosition(start.Beside(out * (start.Width / 2 - 1.2f), 0.8f));
                for (double time = 0; time < 4; time += frame) {
                    along = road->DistanceAt(body->Position(), along, 20);
                    const RoadPoint here = road->PointAt(along);
                    body->SetVelocity(here.Forward * speed + here.Right * out);  // pressed against the barrier
                    body->SetAngularVelocity(Vector3::Zero);
                    RunFrames(1, frame);
                }
                EXPECT_GT(along - start.Distance, speed * 3) << "it was held back on its way";

                helpful::EventController::Invoke(helpful::DefaultEventMessage::OnPlayerLose, true);
                RunSeconds(1, frame);
                ASSERT_TRUE(Named("LosePanel")->IsActive());
                if (stuck)
                    EXPECT_THAT(Sight::Texts(), testing::Contains("You got stuck"));
                else
                    EXPECT_FALSE(Named("Cause")->IsActive()) << On<Text>("Cause")->GetText();
            }
        }
    }
}

TEST_F(RaceTest, NicknamesAreTheLinesThatAreNotEmpty) {
    WriteContent("race/Nicknames.txt", "ann\r\n\r\nbo\ncy\n");
    std::set<std::string> drawn;
    for (int draw = 0; draw < 50; ++draw) drawn.insert(Racer::GetNickname());
    EXPECT_THAT(drawn, ElementsAre("ann", "bo", "cy"));

    const std::string taken[] = {"ann", "cy"};
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Racer::GetNickname(taken), "bo");
    const std::string all[] = {"ann", "bo", "cy"};
    EXPECT_THAT(all, testing::Contains(Racer::GetNickname(all)));  // when the names run out, they repeat
}

TEST_F(RaceTest, NoTwoRivalsShareANickname) {
    WriteContent("race/Nicknames.txt", "ann\nbo\ncy\ndee\neve\n");  // as many as there are rivals
    StartUp();
    for (int race = 0; race < 3; ++race) {
        EnterRace(race);
        std::set<std::string> names;
        int rivals = 0;
        for (const Ref<Racer>& racer : FindAllInScene<Racer>()) {
            if (!racer->GenerateName) continue;
            ++rivals;
            names.insert(racer->Name);
        }
        EXPECT_EQ(rivals, 5);
        EXPECT_EQ(std::ssize(names), rivals) << race;
    }
}

TEST_F(RaceTest, TracksRepeatInOrderAndARandomOneIsNeverTheLast) {
    const auto library = Content::Load<MultiplayerLevelLibrary>("race/tracks");
    EXPECT_EQ(library->GetLevel(7), library->Levels[2]);
    Ref<SceneObject> last;
    for (int draw = 0; draw < 30; ++draw) {
        const Ref<SceneObject> track = library->GetRandomLevel();
        EXPECT_NE(std::exchange(last, track), track);
    }
}

TEST_F(RaceTest, ALevelIsNoTrackWithoutAPrizeToRaceFor) {
    // The race reads its prize from the top of the track as it makes it, which a level of the run does not carry.
    WriteContent("race/tracks.yaml", "type: MultiplayerLevelLibrary\nLevels: [race/tracks/coast, levels/001]");
    EXPECT_FALSE(Content::Load<MultiplayerLevelLibrary>("race/tracks"));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(),
              "race/tracks.yaml:2: Levels: 'levels/001' is not a race track: it has no LevelMoneyPayer");
}

TEST_F(RaceTest, AWinPaysThePrizeThatWasShownAndCountsOnce) {
    StartUp();
    EnterRace(0);
    const int prize = FindInScene<Game::LevelMoneyPayer>()->Reward;
    EXPECT_GE(prize, 300);
    EXPECT_EQ(On<Text>("Prize")->GetText(), fmt::format("<sprite=0>  {}", prize));

    Service<playtest::Autopilot>().SetEngaged(true);
    ASSERT_TRUE(Wins());
    FindInScene<MultiplayerLevelSpawner>()->ForceWin();
    RunSeconds(10);  // the rivals come in
    EXPECT_EQ(SaveController::Load(RaceNumberKey, 0), 1);
    EXPECT_FALSE(Named("LosePanel")->IsActive());
    EXPECT_THAT(Lines().front(), testing::HasSubstr("You"));

    const int before = BalanceManager::CurrentBalance();
    Tap("TakeReward");
    EXPECT_EQ(BalanceManager::CurrentBalance() - before, prize);
}

class EachTrack : public RaceTest, public testing::WithParamInterface<int> {};

TEST_P(EachTrack, EveryRivalFinishesAndSomeOvertake) {
    StartUp();
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Service<Random>().Seed(seed);
        EnterRace(GetParam());
        const auto rivals = FindAllInScene<Rudvane::RaceAIControl>();
        ASSERT_EQ(rivals.size(), 5u);
        const float finish = FindInScene<Road>()->DistanceAt(Named("Finish")->GetTransform().Position());
        RunSeconds(6.9);
        for (const auto& rival : rivals) EXPECT_EQ(rival->Car->CurrentSpeed(), 0) << "before the signal";
        const std::vector<Ref<Racer>> grid = FindInScene<RaceController>()->Racers();

        RunSeconds(5);
        float slowest = Infinity;
        const auto allAreIn = [&] {
            bool all = true;
            for (const auto& rival : rivals) {
                if (rival->ProgressDistance() > finish + 10) continue;
                slowest = std::min(slowest, rival->Car->CurrentSpeed());
                all = false;
            }
            return all;
        };
        EXPECT_TRUE(RunUntil(allAreIn, 100));
        EXPECT_GT(slowest, 5);
        EXPECT_NE(FindInScene<RaceController>()->Racers(), grid);
        EXPECT_FALSE(Wins()) << "by standing still";
        EXPECT_EQ(SaveController::Load(RaceNumberKey, -1), GetParam());
    }
}

// Best of three, since one shove in the pack can decide a race.
TEST_P(EachTrack, TheFreeCarWinsTheFirstAsItComesAndTheLaterOnesWithUpgrades) {
    StartUp();
    Service<playtest::Autopilot>().SetEngaged(true);
    const auto winsAt = [&](int upgradeLevel) {
        playtest::catalogue::Choose(Data::VehicleType::Car, "", upgradeLevel);
        int wins = 0;
        for (int seed = 1; seed <= 3; ++seed) {
            Service<Random>().Seed(seed);
            EnterRace(GetParam());
            wins += Wins();
        }
        return wins >= 2;
    };
    const bool isAnOpenContest = GetParam() == 1;
    if (!isAnOpenContest) {
        EXPECT_EQ(winsAt(1), GetParam() == 0);
    }
    EXPECT_TRUE(winsAt(8));
}

INSTANTIATE_TEST_SUITE_P(Race, EachTrack, testing::Range(0, 5));

}  // namespace
