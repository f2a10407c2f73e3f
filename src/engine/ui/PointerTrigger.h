#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/WidgetComponent.h"

namespace engine {

/// Relays what pointers do on its widget to wired events. Beside a control that is locked, no press is relayed.
class PointerTrigger : public WidgetComponent, public PointerHandler {
public:
    WiredEvent<> OnEnter;
    WiredEvent<> OnExit;
    WiredEvent<> OnDown;
    WiredEvent<> OnUp;
    WiredEvent<> OnClick;

    /// Removes every listener and all wiring.
    void Clear();

    void OnPointerEnter(const PointerEvent&) override { OnEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { OnExit.Invoke(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { OnUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override;

    static void Describe(Type<PointerTrigger>& type);

private:
    bool IsLocked() const;
};

}  // namespace engine
