#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Codec.h"

namespace engine {

/// The 32 layers of scene objects, named in project.yaml. Layer 0 is "Default".
class Layers {
public:
    static constexpr int Count = 32;

    static std::optional<int> Find(std::string_view name);
    /// A layer written in content, by name or number.
    static int Read(const Node& node);
};

/// A set of layers. In content: a layer, a list of layers, `all`, or {except: [...]}.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < Layers::Count ? 1u << layer : 0u}; }

    constexpr bool Contains(int layer) const { return (Bits & Only(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

ENGINE_PLAIN_CODEC(LayerMask);

}  // namespace engine
