/*
 * Moves an object along a closed curve around the local position it had when created.
 */
#include "game/menu/InfinitySymbolMovement.h"

namespace MainMenu::UI {

using namespace engine;

void InfinitySymbolMovement::Describe(Type<InfinitySymbolMovement>& type) {
    type.Field("Speed", &InfinitySymbolMovement::Speed, ranges::Speeds);
    type.Field("XScale", &InfinitySymbolMovement::XScale, ranges::Layout);
    type.Field("YScale", &InfinitySymbolMovement::YScale, ranges::Layout);
}
ENGINE_REGISTER(InfinitySymbolMovement);

void InfinitySymbolMovement::SetPos() {
    // At t = 0 the scale is 2 / (3 - 1) = 1, giving x = XScale and y = 0, the right-hand tip for a
    // positive XScale.
    scale = 2 / (3 - std::cos(2 * t));
    x = XScale * scale * std::cos(t);
    y = YScale * scale * std::sin(2 * t);
}

void InfinitySymbolMovement::FrameStep() {
    t += Time::Delta() * Speed;
    SetPos();
    GetTransform().SetLocalPosition(_originalPosition + Vector3(x, y, 0));
}

}  // namespace MainMenu::UI
