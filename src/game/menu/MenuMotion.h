#pragma once

#include "engine/Core.h"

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

namespace MainMenu::UI {

/// Moves its object along a figure of eight.
class InfinitySymbolMovement : public engine::Component {
public:
    float Speed = 1;  ///< radians of the figure a second
    float XScale = 1;
    float YScale = 1;

    /// Works out the place for the present time, without moving there.
    void SetPos();

    static void Describe(engine::Type<InfinitySymbolMovement>& type);

protected:
    void Created() override { _originalPosition = GetTransform().LocalPosition(); }
    void FrameStep() override;

private:
    float t = 0;
    float x = 0;
    float y = 0;
    float scale = 0;
    engine::Vector3 _originalPosition;
};

}  // namespace MainMenu::UI
