/*
 * Binds the fields straight to the private members and offers the setters as operations, so that a
 * group can be loaded and also changed by name.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::_alpha, ranges::Shares);
    type.Field("Interactable", &CanvasGroup::_interactable);
    type.Field("BlocksPointer", &CanvasGroup::_blocksPointer);
    type.Operation("SetAlpha", &CanvasGroup::SetAlpha);
    type.Operation("SetInteractable", &CanvasGroup::SetInteractable);
    type.Operation("SetBlocksPointer", &CanvasGroup::SetBlocksPointer);
}
ENGINE_REGISTER(CanvasGroup);

}  // namespace engine
