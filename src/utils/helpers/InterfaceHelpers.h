#pragma once

#include "engine/ui/Selectable.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

/// Whether a widget on the layer "UI" catches a pointer at that position in pixels.
/// A widget without a layer of its own is on that of its canvas.
bool IsOverUI(engine::Vector2 screenPosition);

/// The control to move to from `selectable` in a direction of the screen: near and well in line. With `childOf` set,
/// only controls below it count. None when there is nothing that way.
engine::Ref<engine::Selectable> CustomFindSelectable(const engine::Selectable& selectable, engine::Vector3 dir,
                                                     bool ignoreDisabledOrNotInteractable = true,
                                                     engine::Ref<engine::Transform> childOf = nullptr);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
