#include "game/race/MultiplayerLevelLibrary.h"

#include "engine/math/Random.h"
#include "foundation/saving/SaveController.h"
#include "game/levels/GameInfo.h"

namespace Multiplayer {

using namespace engine;
using helpful::SaveController;

void MultiplayerLevelLibrary::Describe(Type<MultiplayerLevelLibrary>& type) {
    type.Field("Levels", &MultiplayerLevelLibrary::Levels).Kind(Tavrolin::Scripts::DataAssets::PlayableLevel);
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
    const int index = excludesLast ? (_lastLoadedLevel + Service<Random>().Range(1, Count())) % Count()
                                   : Service<Random>().Range(0, Count());
    SaveController::Save(LastLoadedLevelKey, index);
    return GetLevel(index);
}

}  // namespace Multiplayer
