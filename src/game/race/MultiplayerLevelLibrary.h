#pragma once

#include <vector>

#include "engine/Core.h"

namespace Multiplayer {

/// The race tracks, in the order in which they are raced.
class MultiplayerLevelLibrary : public engine::Asset {
public:
    static constexpr const char* LastLoadedLevelKey = "LastLoadedLevel";

    std::vector<engine::Ref<engine::SceneObject>> Levels;

    /// After the last track they start again.
    engine::Ref<engine::SceneObject> GetLevel(int index) const;
    /// Any track but the one it gave last, also in an earlier launch.
    engine::Ref<engine::SceneObject> GetRandomLevel();

    std::string Validate() const override;
    static void Describe(engine::Type<MultiplayerLevelLibrary>& type);

private:
    int Count() const { return static_cast<int>(Levels.size()); }

    int _lastLoadedLevel = -1;
};

}  // namespace Multiplayer
