#pragma once

#include "engine/ui/Image.h"
#include "game/economy/MorvaneColors.h"

namespace Morvane::Scripts::UI {

/// Paints an image in a shade of the theme colour.
class UIColorize : public engine::Component {
public:
    engine::Ref<engine::Image> ColorImage;  ///< its own image when none
    bool IgnoreGroup = false;
    engine::Color UiColor = Utilities::MorvaneColors::Blue();
    float Shade = 0;  ///< darker below 0, lighter above

    void ApplyColor();

    static void Describe(engine::Type<UIColorize>& type);

protected:
    void Enabled() override { ApplyColor(); }
};

}  // namespace Morvane::Scripts::UI
