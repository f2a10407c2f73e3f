/*
 * Caps the frame rate at 30 or 60, shows the cap in a text and swaps the two on a click. The click
 * arrives through a Button on the same object if there is one, otherwise through OnPointerClick,
 * so one click toggles once.
 */
#include "vehicle/dashboard/TargetFrameSwitch.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "vehicle/core/Settings.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(TargetFrameSwitch);

void TargetFrameSwitch::Describe(engine::Type<TargetFrameSwitch>& type) {
    type.Field("CurrentFpsText", &TargetFrameSwitch::CurrentFpsText).Needed();
}

void TargetFrameSwitch::Started() {
    // Replaces whatever cap was set before this component started.
    SetCap(GameSettings::IsMobilePlatform() ? 30 : 60);
    if (const Ref<Button> button = Find<Button>()) button->OnClick.Add({this, &TargetFrameSwitch::Toggle});
}

void TargetFrameSwitch::OnPointerClick(const PointerEvent&) {
    if (!Find<Button>()) Toggle();  // a button also passes on the keys and pads that press it
}

void TargetFrameSwitch::Toggle() {
    // Any cap other than 60, not just 30, becomes 60.
    SetCap(Service<Screen>().TargetFrameRate == 60 ? 30 : 60);
}

void TargetFrameSwitch::SetCap(int framesPerSecond) {
    Service<Screen>().TargetFrameRate = framesPerSecond;
    CurrentFpsText->SetText(fmt::format("Max FPS: {}", framesPerSecond));
}

}  // namespace Rudvane
