#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"

namespace UI {

/// Fades the image beside it from one colour to another whenever it is enabled, and then hides its object.
class UIFader : public engine::Component {
public:
    engine::Color StartColor = engine::Color::Clear;
    engine::Color EndColor = engine::Color::Clear;
    float Delay = 0;     ///< seconds
    float Duration = 0;  ///< seconds

    static void Describe(engine::Type<UIFader>& type);

protected:
    void Created() override { _image = Find<engine::Image>(); }
    void Enabled() override;

private:
    engine::Tween _tween;
    engine::Ref<engine::Image> _image;
};

}  // namespace UI
