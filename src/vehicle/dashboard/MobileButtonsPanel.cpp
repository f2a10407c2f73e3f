/*
 * Slides a panel between an open and a closed height and stores which of the two was chosen last.
 * A click sets the target through SlideTo and saves it; FrameStep then moves the panel there, and
 * Started restores the saved state.
 */
#include "vehicle/dashboard/MobileButtonsPanel.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "vehicle/core/helpers/TransformExtensions.h"

namespace Rudvane {

using namespace engine;

namespace {
constexpr std::string_view OpenKey = "ButtonsPanelIsOpen";
}

ENGINE_REGISTER(MobileButtonsPanel);

void MobileButtonsPanel::Describe(engine::Type<MobileButtonsPanel>& type) {
    type.Field("CloseY", &MobileButtonsPanel::CloseY, ranges::Layout);
    type.Field("OpenY", &MobileButtonsPanel::OpenY, ranges::Layout);
    type.Field("OpenCloseSpeed", &MobileButtonsPanel::OpenCloseSpeed, ranges::LayoutSizes);
    type.Field("OpenButton", &MobileButtonsPanel::OpenButton);
    type.Field("CloseButton", &MobileButtonsPanel::CloseButton);
}

bool MobileButtonsPanel::ButtonsPanelIsOpen() {
    // Any stored value but 1 counts as closed.
    return Service<KeyValueStore>().GetInt(OpenKey) == 1;
}

void MobileButtonsPanel::SetButtonsPanelIsOpen(bool open) {
    Service<KeyValueStore>().SetInt(OpenKey, open ? 1 : 0);
}

void MobileButtonsPanel::Started() {
    RectTR = Find<RectTransform>();
    for (const bool opens : {true, false}) {
        // Captures opens by value, so each button keeps its own direction after the loop has
        // ended.
        const auto slideAndSave = [this, opens] {
            SlideTo(opens);
            SetButtonsPanelIsOpen(opens);
        };
        (opens ? OpenButton : CloseButton)->OnClick.Add({this, slideAndSave});
    }
    // SlideTo only sets the target, so the next line puts the panel there at once instead of
    // letting it slide in at the start.
    SlideTo(ButtonsPanelIsOpen());
    TransformExtensions::SetAnchoredY(*RectTR, TargetY);
}

void MobileButtonsPanel::SlideTo(bool open) {
    TargetY = open ? OpenY : CloseY;
    OpenButton->GetSceneObject().SetActive(!open);
    CloseButton->GetSceneObject().SetActive(open);
}

void MobileButtonsPanel::FrameStep() {
    const float y = RectTR->AnchoredPosition().y;
    // MoveTowards stops exactly on the target, so the comparison ends the movement. At 1000 units
    // per second, 300 units take 0.3 s.
    if (y != TargetY)
        TransformExtensions::SetAnchoredY(*RectTR, MoveTowards(y, TargetY, OpenCloseSpeed * Time::Delta()));
}

}  // namespace Rudvane
