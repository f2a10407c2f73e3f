#include "engine/math/Color.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

Color Color::FromHSV(float hue, float saturation, float value) {
    const auto channel = [&](float sectorOffset) {
        const float sector = Repeat(sectorOffset + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

std::string Color::ToHex() const {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text = "#";
    for (const float channel : {r, g, b, a}) {
        const auto byte = static_cast<std::size_t>(RoundToInt(Clamp01(channel) * 255));
        text += {Digits[byte / 16], Digits[byte % 16]};
    }
    if (text.ends_with("ff")) text.resize(7);
    return text;
}

HSV Color::ToHSV() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    if (chroma <= 0 || value <= 0) return {0, 0, value};
    const float sector = value == r ? (g - b) / chroma : (value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma);
    return {Repeat(sector / 6, 1), chroma / value, value};
}

}  // namespace engine
