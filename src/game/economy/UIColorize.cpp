/*
 * Tints an image with a shade of one colour, looking the image up on first use when none was
 * assigned.
 */
#include "game/economy/UIColorize.h"

#include "game/economy/ColorExtensions.h"

namespace Morvane::Scripts::UI {

void UIColorize::ApplyColor() {
    // The image found is kept, so later calls skip the search; with no image at all the call does
    // nothing.
    if (!ColorImage) ColorImage = Find<engine::Image>();
    if (ColorImage) ColorImage->SetColor(Extensions::ColorExtensions::GetShadedColor(UiColor, Shade));
}

void UIColorize::Describe(engine::Type<UIColorize>& type) {
    type.Field("ColorImage", &UIColorize::ColorImage).Field("IgnoreGroup", &UIColorize::IgnoreGroup);
    type.Field("UiColor", &UIColorize::UiColor, engine::ranges::Shares);
    type.Field("Shade", &UIColorize::Shade, engine::ValueRange{-5, 4});  // black at -5, and white at 4
    type.Operation("ApplyColor", &UIColorize::ApplyColor);
}
ENGINE_REGISTER(UIColorize);

}  // namespace Morvane::Scripts::UI
