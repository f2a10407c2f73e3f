/*
 * Exposes to the scene the mark of the no-neon choice and the operation that puts the current
 * vehicle back to it.
 */
#include "game/menu/NeonDefaultSetter.h"

#include "engine/Core.h"

namespace MainMenu {

using namespace engine;

void NeonDefaultSetter::Describe(Type<NeonDefaultSetter>& type) {
    type.Field("SelectedState", &NeonDefaultSetter::SelectedState);
    type.Operation("SetNeonDefault", &NeonDefaultSetter::SetNeonDefault);
}
ENGINE_REGISTER(NeonDefaultSetter);

}  // namespace MainMenu
