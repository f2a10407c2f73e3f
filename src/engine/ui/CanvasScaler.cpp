#include "engine/ui/CanvasScaler.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 viewportSize) const {
    const Vector2 pixels = Max(viewportSize, Vector2::One);
    const float byWidth = pixels.x / ReferenceSize.x;
    const float byHeight = pixels.y / ReferenceSize.y;
    if (Mode == ScaleMode::Expand) return std::fmin(byWidth, byHeight);
    return Mode == ScaleMode::MatchWidth ? byWidth : byHeight;
}

std::string CanvasScaler::Validate() const {
    return ReferenceSize.x > 0 && ReferenceSize.y > 0 ? "" : "ReferenceSize must be positive";
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    // In units; a smaller one would blow the interface up far past the screen.
    type.Field("ReferenceSize", &CanvasScaler::ReferenceSize, {1, 10000}).Field("Mode", &CanvasScaler::Mode);
}
ENGINE_REGISTER(CanvasScaler);

}  // namespace engine
