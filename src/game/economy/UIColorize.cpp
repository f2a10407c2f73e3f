#include "game/economy/UIColorize.h"

#include "game/economy/ColorExtensions.h"

namespace Morvane::Scripts::UI {

void UIColorize::ApplyColor() {
    if (!ColorImage) ColorImage = Find<engine::Image>();
    if (ColorImage) ColorImage->SetColor(Extensions::ColorExtensions::GetShadedColor(UiColor, Shade));
}

void UIColorize::Describe(engine::Type<UIColorize>& type) {
    type.Field("ColorImage", &UIColorize::ColorImage).Field("IgnoreGroup", &UIColorize::IgnoreGroup);
    type.Field("UiColor", &UIColorize::UiColor).Field("Shade", &UIColorize::Shade);
    type.Operation("ApplyColor", &UIColorize::ApplyColor);
}
ENGINE_REGISTER(UIColorize);

}  // namespace Morvane::Scripts::UI
