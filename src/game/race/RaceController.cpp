/*
 * Keeps the racers sorted by how far they have come and writes a leaderboard line for each. Racers
 * add themselves as they start and remove themselves when disabled, and the order follows from
 * what they measure in their own physics steps. `_racers` and `_leaderboardTexts` match by
 * position, so both must grow and shrink together, except that the first line stays when no racer
 * is left. `PlayerPlace` and `Order` read the list as last sorted.
 */
#include "game/race/RaceController.h"
#include "engine/content/ReferenceKind.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Text.h"
#include "game/race/Racer.h"

namespace Multiplayer {

using namespace engine;

namespace {

constexpr int RankEvery = 10;  // physics steps

bool IsAhead(const Ref<Racer>& one, const Ref<Racer>& other) {
    // The checkpoint counts before the distance: a racer at index 4 with 80 to go is ahead of one
    // at index 3 with 5 to go.
    if (one->CurrentCheckpointIndex != other->CurrentCheckpointIndex)
        return one->CurrentCheckpointIndex > other->CurrentCheckpointIndex;
    return one->DistanceToNextCheckpoint < other->DistanceToNextCheckpoint;
}

std::string Capitalized(std::string name) {
    if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

std::string Ordinal(std::size_t number) {
    const std::size_t lastTwo = number % 100;
    const std::size_t last = number % 10;
    // 11 to 13 are tested before the last digit: 12 gives "12th" and 112 gives "112th", but 22
    // gives "22nd".
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : last == 1                    ? "st"
                         : last == 2                    ? "nd"
                         : last == 3                    ? "rd"
                                                        : "th";
    return fmt::format("{}{}", number, suffix);
}

std::string Line(std::size_t place, const Racer& racer) {
    return fmt::format("{}. {}", place + 1, Capitalized(racer.Name));
}

}  // namespace

void RaceController::Describe(Type<RaceController>& type) {
    type.Field("LeaderboardText", &RaceController::LeaderboardText).Needed().Kind(CopiedPiece);
}
ENGINE_REGISTER(RaceController);

Transform& RaceController::Panel() const {
    return *LeaderboardText->GetTransform().Parent();
}

void RaceController::Created() {
    LeaderboardText->SetText("");
    _leaderboardTexts = {LeaderboardText};
    Panel().GetSceneObject().SetActive(false);
}

void RaceController::AddRacer(Ref<Racer> racer) {
    _racers.push_back(racer);
    // The first racer takes the line that is already there; copies are made from the second on.
    if (_leaderboardTexts.size() < _racers.size())
        _leaderboardTexts.emplace_back(Instantiate(LeaderboardText, &Panel()))->SetText("");
    Panel().GetSceneObject().SetActive(true);
}

void RaceController::RemoveRacer(Ref<Racer> racer) {
    // A racer that is not in the list must not cost another its line.
    if (std::erase(_racers, racer) == 0) return;
    if (_racers.empty()) return LeaderboardText->SetText("");
    // It does not matter whose line goes, as the next ranking writes the remaining ones anew.
    _leaderboardTexts.back()->GetSceneObject().Destroy();
    _leaderboardTexts.pop_back();
}

void RaceController::PhysicsStep() {
    if (Time::StepCount() % RankEvery == 0 && !_racers.empty()) UpdateLeaderboard();
}

void RaceController::UpdateLeaderboard() {
    // Stable, because those who have finished are tied, and keep the order in which they came in.
    std::stable_sort(_racers.begin(), _racers.end(), IsAhead);
    for (std::size_t place = 0; place < _racers.size(); ++place)
        _leaderboardTexts[place]->SetText(Line(place, *_racers[place]) + "\n");
}

std::string RaceController::PlayerPlace() const {
    for (std::size_t place = 0; place < _racers.size(); ++place) {
        if (_racers[place] && _racers[place]->GetSceneObject().Tag() == "Player")
            return fmt::format("You were {} of {}", Ordinal(place + 1), _racers.size());
    }
    return "";
}

std::string RaceController::Order() const {
    std::string order;
    for (std::size_t place = 0; place < _racers.size(); ++place) {
        if (_racers[place]) order += (order.empty() ? "" : "\n") + Line(place, *_racers[place]);
    }
    return order;
}

}  // namespace Multiplayer
