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

}  // namespace

void Racer::Describe(Type<Racer>& type) {
    type.Field("Name", &Racer::Name);
    type.Field("GenerateName", &Racer::GenerateName);
}
ENGINE_REGISTER(Racer);

Ref<CheckpointGenerator> Racer::CheckpointGenerator() const {
    return _raceController ? _raceController->CheckpointGenerator : nullptr;
}

std::string Racer::GetNickname(std::span<const std::string> taken) {
    if (!Content::Exists(NicknamesPath)) return FallbackName;
    // A file that cannot be read has said why as it loaded.
    const Ref<TextAsset> nicknames = Content::Load<TextAsset>(NicknamesPath);
    if (!nicknames) return FallbackName;
    std::vector<std::string_view> names = LinesOf(nicknames->Text);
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
