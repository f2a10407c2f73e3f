#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace engine {

/// When a handler hears of an action.
/// - `Always`: at every turn of its loop.
/// - `Active`: while the value is not 0, once when it is back at 0, and once at first. Enough to mirror the value, and
///   silent while the controls rest.
/// - `Held`: while the button is down.
/// - `Pressed`, `Released`, `Changed`: when the button goes down, comes up, or does either.
/// - `HeldFor`: once, when the button has been down for as many seconds as the first argument says.
ENGINE_ENUM(ActionEventType, Always, Active, Held, Pressed, Released, Changed, HeldFor);

/// Where in the frame a handler is called.
ENGINE_ENUM(InputLoop, Frame, PhysicsStep);

struct ActionEvent {
    int PlayerId = 0;
    int ActionId = -1;
    ActionEventType Type = ActionEventType::Always;
    float Axis = 0;
    bool Held = false;
};

using ActionHandler = Callback<const ActionEvent&>;

/// A device that can belong to a player.
struct InputController {
    enum class Kind { Pad, Custom };

    Kind Of = Kind::Pad;
    int Id = 0;

    bool operator==(const InputController&) const = default;
};

struct ControllerEvent {
    int PlayerId = 0;
    InputController Controller;
};

}  // namespace engine
