/*
 * Picks the track for a race from a list of level objects, by number or at random. A reference
 * kind holds the entries to the parts that the spawner needs. Both picks take a remainder by
 * `Count()`, so they rely on a list that is not empty, which is what `Validate` asks for.
 */
#include "game/race/MultiplayerLevelLibrary.h"

#include "engine/math/Random.h"
#include "foundation/saving/SaveController.h"
#include "game/levels/GameInfo.h"
#include "game/levels/LevelMoneyPayer.h"

namespace Multiplayer {

using namespace engine;
using helpful::SaveController;

namespace {

/// A track is a level that pays for the race on its top object, where the spawner reads the reward as it makes it.
std::string LacksTrack(const Object& named) {
    if (std::string lacks = Tavrolin::Scripts::DataAssets::PlayableLevel.Lacks(named); !lacks.empty()) return lacks;
    return detail::LacksComponents<Inactive::Skip, Game::LevelMoneyPayer>(named);
}

constexpr ReferenceKind RaceTrack{"a race track", &LacksTrack};

}  // namespace

void MultiplayerLevelLibrary::Describe(Type<MultiplayerLevelLibrary>& type) {
    type.Field("Levels", &MultiplayerLevelLibrary::Levels).Kind(RaceTrack);
}
ENGINE_REGISTER(MultiplayerLevelLibrary);

std::string MultiplayerLevelLibrary::Validate() const {
    return Levels.empty() ? "the library needs a track" : "";
}

Ref<SceneObject> MultiplayerLevelLibrary::GetLevel(int index) const {
    return Levels.at(static_cast<std::size_t>(index % Count()));
}

Ref<SceneObject> MultiplayerLevelLibrary::GetRandomLevel() {
    _lastLoadedLevel = SaveController::Load(LastLoadedLevelKey, -1);
    const bool excludesLast = _lastLoadedLevel >= 0 && _lastLoadedLevel < Count();
    // From the last track it goes on by 1 to Count() - 1 and wraps round, which reaches the others
    // but not the last itself: with 5 tracks and 3 as the last, the steps 1 to 4 give 4, 0, 1 and
    // 2.
    const int index = excludesLast ? (_lastLoadedLevel + Service<Random>().Range(1, Count())) % Count()
                                   : Service<Random>().Range(0, Count());
    SaveController::Save(LastLoadedLevelKey, index);
    return GetLevel(index);
}

}  // namespace Multiplayer
