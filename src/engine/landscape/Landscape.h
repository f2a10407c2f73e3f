#pragma once

#include "engine/road/RoadFollower.h"

namespace engine {

class Ground;
class LandscapeStyle;

/// Generates land, water and scenery round the road on or above its object. Content writes it as the key `landscape`.
class Landscape : public RoadFollower {
public:
    Ref<LandscapeStyle> Style;
    int Seed = 0;       ///< picks another landscape for the same road
    bool Tile = false;  ///< for roads that are laid end to end; see `Ground`

    std::string Validate() const override;
    static void Describe(Type<Landscape>& type);

protected:
    void Follow(const Road& road) override;

private:
    Ref<SceneObject> _generated;
};

}  // namespace engine
