#pragma once

#include "engine/ui/Button.h"

namespace Rudvane {

/// A button that reports what pointers do on it, and lets go when it is hidden.
class ButtonCustom : public engine::Button {
public:
    engine::CallbackList<> OnPointerEnterAction;
    engine::CallbackList<> OnPointerExitAction;
    engine::CallbackList<> OnPointerDownAction;
    engine::CallbackList<> OnPointerUpAction;

    bool PointerEnter() const { return _pointerEnter; }
    bool Pressed() const { return _isHeld; }

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void Disabled() override;

private:
    bool _pointerEnter = false;
    bool _isHeld = false;
};

}  // namespace Rudvane
