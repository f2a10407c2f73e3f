#pragma once

#include "engine/ui/WidgetComponent.h"

namespace engine {

/// Fades, locks or lets pointers through a widget and all below it.
class CanvasGroup : public WidgetComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// A group blocks pointers however faint it is.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    static void Describe(Type<CanvasGroup>& type);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
};

}  // namespace engine
