#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// FNV-1a of the text. It is the same in every run and on every machine, so it may be saved, and it is never 0.
constexpr int HashText(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    return hash == 0 ? 1 : static_cast<int>(hash);
}

/// Scrambles a number so that neighbouring inputs give unrelated outputs.
constexpr std::uint32_t MixBits(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

}  // namespace engine
