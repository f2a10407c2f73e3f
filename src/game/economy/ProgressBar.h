#pragma once

#include "engine/ui/Image.h"

namespace Morvane::Scripts::UI {

/// A filled image, with an optional icon that rides on the edge of the fill.
class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> FilledImage;
    bool ShowIconOnEdge = false;
    engine::Ref<engine::RectTransform> EdgeIcon;  ///< anchored to the centre of the image

    /// 0..1.
    float Progress() const { return _fillAmount; }
    void SetProgress(float progress);
    void HandleBar();

    static void Describe(engine::Type<ProgressBar>& type);

private:
    float _fillAmount = 0;
};

}  // namespace Morvane::Scripts::UI
