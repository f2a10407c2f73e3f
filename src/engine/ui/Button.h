#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

/// A control that is clicked, tapped or confirmed.
class Button : public Selectable {
public:
    WiredEvent<> OnClick;

    /// Raises `OnClick` if the button is enabled and interactable.
    void Click();

    void OnPointerClick(const PointerEvent& event) override { Click(); }
    void OnSubmit() override;

    static void Describe(Type<Button>& type);
};

}  // namespace engine
