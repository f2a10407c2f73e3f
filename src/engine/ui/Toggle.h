#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

/// A control that each click turns on or off.
class Toggle : public Selectable {
public:
    Ref<Graphic> Mark;        ///< fades in while it is on
    Ref<RectTransform> Knob;  ///< slides from the left of its parent to the right
    WiredEvent<bool> OnValueChanged;

    bool IsOn() const { return _on; }
    /// Raises `OnValueChanged` when that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on) { _on = on; }

    void OnPointerClick(const PointerEvent& event) override { OnSubmit(); }
    void OnSubmit() override;

    static void Describe(Type<Toggle>& type);

protected:
    void Enabled() override;
    void LateFrameStep() override;

private:
    bool _on = false;
    std::optional<float> _shown;  ///< 0 off to 1 on; none until it is first seen, which needs no animation
};

}  // namespace engine
