/*
 * Shades a colour by mixing it toward black or white, then adjusting saturation and value in HSV.
 */
#include "game/economy/ColorExtensions.h"

namespace Morvane::Scripts::Extensions::ColorExtensions {

using engine::Color;
using engine::HSV;

Color GetShadedColor(Color c, float shade) {
    if (shade == 0) return c.WithAlpha(1);
    if (shade < 0) {
        const HSV original = c.ToHSV();
        // At shade -2 the mix goes 0.4 of the way to black, leaving 0.6 of the value; the next
        // step takes off another 0.06 and raises saturation by a fifth.
        const HSV dark = Lerp(c, Color::Black, shade / -5).ToHSV();
        return Color::FromHSV(dark.Hue, dark.Saturation - 0.1f * original.Saturation * shade,
                              dark.Value + original.Value * 0.03f * shade);
    }
    const HSV light = Lerp(c, Color::White, shade * 0.25f).ToHSV();
    return Color::FromHSV(light.Hue, light.Saturation + 0.085f * shade, light.Value + 0.05f * shade);
}

}  // namespace Morvane::Scripts::Extensions::ColorExtensions
