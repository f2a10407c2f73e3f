/*
 * Fills an image to a share between 0 and 1 and can keep an icon at the end of the filled part.
 * SetProgress clamps and stores the share, and HandleBar draws it.
 */
#include "game/economy/ProgressBar.h"

namespace Morvane::Scripts::UI {

void ProgressBar::SetProgress(float progress) {
    _fillAmount = engine::Clamp01(progress);
    HandleBar();
}

void ProgressBar::HandleBar() {
    if (!FilledImage) return;
    // Done before the return below, so that turning ShowIconOnEdge off also hides the icon.
    if (EdgeIcon) EdgeIcon->GetSceneObject().SetActive(ShowIconOnEdge);
    FilledImage->SetFillAmount(_fillAmount);
    if (!ShowIconOnEdge || !EdgeIcon) return;

    // The offset counts from the bar's middle: at a width of 200, a share of 0.75 gives 50 and a
    // share of 0 gives -100.
    const engine::Vector2 edge = FilledImage->GetRect().Size() * (_fillAmount - 0.5f);
    if (FilledImage->Fill == engine::FillMethod::Horizontal) EdgeIcon->SetAnchoredPosition({edge.x, 0});
    if (FilledImage->Fill == engine::FillMethod::Vertical) EdgeIcon->SetAnchoredPosition({0, edge.y});
}

void ProgressBar::Describe(engine::Type<ProgressBar>& type) {
    type.Field("FilledImage", &ProgressBar::FilledImage).Field("ShowIconOnEdge", &ProgressBar::ShowIconOnEdge);
    type.Field("EdgeIcon", &ProgressBar::EdgeIcon)
        .Field("_fillAmount", &ProgressBar::_fillAmount, engine::ranges::Shares);
    type.Property("Progress", &ProgressBar::Progress, &ProgressBar::SetProgress);
    type.Operation("HandleBar", &ProgressBar::HandleBar);
}
ENGINE_REGISTER(ProgressBar);

}  // namespace Morvane::Scripts::UI
