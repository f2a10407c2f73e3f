#pragma once

#include <cstddef>

namespace engine {

class SceneObject;

/// What content may make. It lies far above what the game's own content needs, so that a mistaken or hostile file is
/// refused with an error instead of taking all the memory or time there is.
struct LoadBudget {
    /// Objects that one file, or one thing that repeats a template, may make, and that copies along a road may bring
    /// what holds them to. The largest scene makes about 520.
    static constexpr std::size_t MostObjects = 20'000;

    /// An object with all that lies below it.
    static std::size_t ObjectsIn(const SceneObject& object);
};

}  // namespace engine
