#pragma once

#include "engine/Core.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class Text;
}

namespace Rudvane {

/// A widget that, when clicked, switches the frame-rate cap between 30 and 60.
class TargetFrameSwitch : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::Text> CurrentFpsText;

    void OnPointerClick(const engine::PointerEvent& event) override;

    static void Describe(engine::Type<TargetFrameSwitch>& type);

protected:
    void Started() override;

private:
    void Toggle();
    void SetCap(int framesPerSecond);
};

}  // namespace Rudvane
