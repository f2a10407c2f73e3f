#pragma once

#include "engine/Core.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Rudvane {

/// A panel of on-screen buttons that slides in and out, and remembers which.
class MobileButtonsPanel : public engine::Component {
public:
    float CloseY = 0;  ///< anchored heights
    float OpenY = 0;
    float OpenCloseSpeed = 1000;  ///< units per second
    engine::Ref<engine::Button> OpenButton;
    engine::Ref<engine::Button> CloseButton;

    static bool ButtonsPanelIsOpen();
    static void SetButtonsPanelIsOpen(bool open);

    static void Describe(engine::Type<MobileButtonsPanel>& type);

protected:
    void Started() override;
    void FrameStep() override;

private:
    void SlideTo(bool open);

    engine::Ref<engine::RectTransform> RectTR;
    float TargetY = 0;
};

}  // namespace Rudvane
