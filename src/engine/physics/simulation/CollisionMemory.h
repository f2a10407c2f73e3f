#pragma once

#include <cstddef>

namespace engine::simulation {

/// Has the collision library take its memory through `AllocateForCollisions`, from the first simulation on.
void TakeCollisionMemoryThroughTheGame();

/// Memory for the collision library. It writes to what it is given unlooked at, so when there is none this ends the
/// game as memory that runs out anywhere else does, rather than hand it a null pointer to write through.
void* AllocateForCollisions(std::size_t size);

}  // namespace engine::simulation
