/*
 * Describes the color and pointer blocking once, for types that extend `Graphic` to take over.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("Color", &Graphic::_color, ranges::Shares).Field("BlocksPointer", &Graphic::BlocksPointer);
    type.Operation("SetColor", &Graphic::SetColor).Operation("SetAlpha", &Graphic::SetAlpha);
}

}  // namespace engine
