/*
 * Keeps a pad's reported state apart from the state shown in this frame; Input reports into the
 * first and calls Latch to bring it across.
 */
#include "engine/input/Pad.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Pad::AnyHeld() const {
    return std::any_of(_buttons.begin(), _buttons.end(), [](const LatchedButton& button) { return button.Held(); }) ||
           std::any_of(_axes.begin(), _axes.end(), [](float axis) { return std::abs(axis) > 0.5f; });
}

void Pad::ReportButton(PadButton button, bool down) {
    _buttons[static_cast<std::size_t>(button)].Report(down);
}

void Pad::ReportAxis(PadAxis axis, float value) {
    // The check for finite values comes first because clamp would let a NaN through.
    _reportedAxes[static_cast<std::size_t>(axis)] = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

void Pad::ReleaseAll() {
    for (LatchedButton& button : _buttons) button.Report(false);
    _reportedAxes = {};
}

void Pad::Latch() {
    for (LatchedButton& button : _buttons) button.Latch();
    _axes = _reportedAxes;
}

bool Pad::HasNothingToShow() const {
    // After a latch, a button with changes still waiting is either held or just released, so Input
    // drops no pad with changes unseen.
    return std::none_of(_buttons.begin(), _buttons.end(),
                        [](const LatchedButton& button) { return button.Held() || button.Released(); });
}

}  // namespace engine
