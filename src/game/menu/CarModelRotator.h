#pragma once

#include "engine/Core.h"
#include "engine/scene/Component.h"

namespace MainMenu {

/// Turns its object about y while the pointer is dragged over the scene.
class CarModelRotator : public engine::Component {
public:
    float RotateSpeed = 0;  ///< degrees for a drag across the screen, before it is multiplied by the frame time
    float SmoothDampTime = 0.1f;

    static void Describe(engine::Type<CarModelRotator>& type);

protected:
    void FrameStep() override;

private:
    float _previousDragX = 0;  ///< pixels
};

}  // namespace MainMenu
