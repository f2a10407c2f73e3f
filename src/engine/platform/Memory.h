#pragma once

namespace engine {

/// Hands memory that is free but still held by the allocator back to the system. The allocator keeps what it frees
/// (see `GlSurface`), so after a large object tree has gone, its pages would otherwise stay with the game, and meshes
/// of another size built later would take fresh ones. Costs about as much as a frame's allocations; call it seldom.
void ReturnFreedMemory();

}  // namespace engine
