#pragma once

#include "engine/Core.h"
#include "engine/scene/Component.h"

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
