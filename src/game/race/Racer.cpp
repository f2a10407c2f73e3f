#include "game/race/Racer.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/math/Random.h"
#include "game/race/Checkpoint.h"
#include "game/race/RaceController.h"

namespace Multiplayer {

using namespace engine;

namespace {

constexpr const char* NicknamesPath = "race/Nicknames";
constexpr const char* FallbackName = "Rival";
constexpr int MeasureEvery = 5;  // physics steps, so that the standings do not hang on the frame rate

/// Leaves out the empty ones, whichever way they end.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// The rivals' names, read once.
struct Nicknames {
    std::vector<std::string> Lines;
    bool Read = false;
};

}  // namespace

void Racer::Describe(Type<Racer>& type) {
    type.Field("Name", &Racer::Name);
    type.Field("GenerateName", &Racer::GenerateName);
}
ENGINE_REGISTER(Racer);

Ref<CheckpointGenerator> Racer::CheckpointGenerator() const {
    return _raceController ? _raceController->CheckpointGenerator : nullptr;
}

void Racer::ReadNicknames() {
    Nicknames& nicknames = Service<Nicknames>();
    if (std::exchange(nicknames.Read, true) || !Content::Exists(NicknamesPath)) return;
    // A file that cannot be read says why as it loads, and the rivals keep the name that stands for none.
    if (const Ref<TextAsset> text = Content::Load<TextAsset>(NicknamesPath)) {
        for (const std::string_view line : LinesOf(text->Text)) nicknames.Lines.emplace_back(line);
    }
}

std::string Racer::GetNickname(std::span<const std::string> taken) {
    ReadNicknames();
    std::vector<std::string_view> names(Service<Nicknames>().Lines.begin(), Service<Nicknames>().Lines.end());
    // Two rivals of one name could not be told apart on the leaderboard, unless the list has run out.
    std::vector<std::string_view> free = names;
    std::erase_if(free, [taken](std::string_view name) { return std::ranges::find(taken, name) != taken.end(); });
    if (!free.empty()) names = std::move(free);
    return std::string(names.empty() ? FallbackName : names[Service<Random>().Index(names.size())]);
}

void Racer::Started() {
    _raceController = FindInScene<RaceController>();
    if (!_raceController) return Destroy();
    _raceController->AddRacer(this);
    if (!GenerateName) return;
    std::vector<std::string> taken;
    for (const Ref<Racer>& racer : _raceController->Racers()) {
        if (racer && racer.Get() != this) taken.push_back(racer->Name);
    }
    Name = GetNickname(taken);
}

void Racer::PhysicsStep() {
    const auto track = CheckpointGenerator();
    if (Time::StepCount() % MeasureEvery != 0 || _isFinished || !track || track->Checkpoints.empty()) return;

    const int next = CurrentCheckpointIndex + 1;
    _isFinished = next >= std::ssize(track->Checkpoints);
    DistanceToNextCheckpoint =
        _isFinished ? 0 : Distance(GetTransform().Position(), track->Checkpoints[next]->GetTransform().Position());
}

void Racer::Disabled() {
    if (_raceController) _raceController->RemoveRacer(this);
}

}  // namespace Multiplayer
