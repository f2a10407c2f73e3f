/*
 * Restarts a delayed colour fade on each enabling, and switches the object off when the fade
 * completes.
 */
#include "game/economy/UIFader.h"

#include "engine/animation/Tweens.h"

namespace UI {

void UIFader::Enabled() {
    _image->SetColor(StartColor);
    // A fade left from an earlier enabling must end first, or two would drive the same image and
    // the old one could hide the object early.
    _tween.Kill();
    _tween = engine::Tweens::Property(this, _image, &engine::Image::Color, &engine::Image::SetColor, EndColor, Duration)
                 .SetDelay(Delay)
                 .OnComplete([this] { GetSceneObject().SetActive(false); });
}

void UIFader::Describe(engine::Type<UIFader>& type) {
    type.Field("StartColor", &UIFader::StartColor, engine::ranges::Shares)
        .Field("EndColor", &UIFader::EndColor, engine::ranges::Shares);
    type.Field("Delay", &UIFader::Delay, engine::ranges::Durations)
        .Field("Duration", &UIFader::Duration, engine::ranges::Durations);
}
ENGINE_REGISTER(UIFader);

}  // namespace UI
