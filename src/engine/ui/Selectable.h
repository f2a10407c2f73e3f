#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/WidgetComponent.h"

namespace engine {

class Graphic;
struct PaintState;

/// The base of controls. It shades its widget, children included, while hovered, pressed or locked, and inside a
/// `FocusScope` the keys and pads reach it. An override of a pointer hook calls the base's.
class Selectable : public WidgetComponent, public PointerHandler {
public:
    bool Navigable = true;       ///< false leaves it to pointers alone
    Ref<Selectable> Heir;        ///< has the focus when this control had it and is hidden or locked
    float HoverShade = 1.1f;     ///< brightness under a pointer
    float PressedShade = 0.85f;  ///< brightness while held
    float LockedShade = 0.62f;   ///< brightness while not interactable; below 1 the colours also fade to grey

    /// The enabled controls, in the order in which they were enabled.
    static const std::vector<Ref<Selectable>>& All();

    /// Its own switch, and those of the canvas groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsPressed() const { return _pressed; }

    /// The graphic that stands for it: the one set in content, or else its first.
    Ref<Graphic> TargetGraphic() const;

    /// Gives it the focus of keys and pads.
    void Select();
    /// The confirm key or button, while it has the focus.
    virtual void OnSubmit() {}
    /// A step of the arrows, while it has the focus. True keeps the focus from moving.
    virtual bool OnMove(Vector2 direction) { return false; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Shade(PaintState& state, bool groupsInteractable) const;

    static void Describe(Type<Selectable>& type);

protected:
    void Enabled() override;
    void Disabled() override;

    /// Looks pressed for a moment, as an answer to a key.
    void Flash();

private:
    Ref<Graphic> _targetGraphic;
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
    double _flashEnd = 0;  ///< unscaled seconds
};

}  // namespace engine
