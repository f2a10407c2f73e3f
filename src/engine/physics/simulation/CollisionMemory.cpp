#include "engine/physics/simulation/CollisionMemory.h"

#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

#include "engine/core/OutOfMemory.h"

namespace engine::simulation {
namespace {

void FreeForCollisions(void* memory) {
    std::free(memory);
}

}  // namespace

void TakeCollisionMemoryThroughTheGame() {
    // What the library took before is freed as it would have freed it.
    btAlignedAllocSetCustom(AllocateForCollisions, FreeForCollisions);
}

void* AllocateForCollisions(std::size_t size) {
    if (void* memory = std::malloc(size)) return memory;
    EndOutOfMemory("the physics");
}

}  // namespace engine::simulation
