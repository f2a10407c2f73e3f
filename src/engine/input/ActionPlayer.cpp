/*
 * Turns the devices of one player into action states and tells handlers about them. ReadDevices
 * refreshes the value, the button state and the edge counts of each action; RaiseEvents then
 * compares these with what each registration saw at its own last turn. Because every registration
 * keeps its own snapshot, the frame loop and the physics loop can run at different rates over the
 * same states.
 */
#include "engine/input/ActionPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/InputMap.h"
#include "engine/input/MappedInput.h"

namespace engine {

// Held through a pointer, so a reference to an entry stays valid when a handler adds registrations
// and the vector grows.
struct ActionPlayer::Registration {
    ActionHandler Handler;
    InputLoop Loop;
    ActionEventType Type;
    float HoldSeconds;
    ActionState Seen;  ///< at the last turn of its loop
    bool IsNew = true;

    bool IsDue(const ActionState& now) const {
        // Comparing counts finds a tap that fell between two turns: if both counts went from 3 to
        // 4, Pressed and Released are both due although the button is up now. Several presses
        // between two turns still give one call.
        const bool pressed = now.Presses != Seen.Presses;
        const bool released = now.Releases != Seen.Releases;
        switch (Type) {
            case ActionEventType::Always: return true;
            // The test of the seen value gives the one last call with 0 after the control comes to
            // rest.
            case ActionEventType::Active: return IsNew || now.Value != 0 || Seen.Value != 0;
            case ActionEventType::Held: return now.Held;
            case ActionEventType::Pressed: return pressed;
            case ActionEventType::Released: return released;
            case ActionEventType::Changed: return pressed || released;
            case ActionEventType::HeldFor:
                // With a limit of 0.5 s, a turn that saw 0.49 and now finds 0.51 is due, and the
                // next one is not. The test for a press covers a limit of 0, and a button let go
                // and pressed again between two turns.
                return now.Held && now.HeldSeconds >= HoldSeconds && (pressed || Seen.HeldSeconds < HoldSeconds);
        }
        return false;
    }
};

ActionPlayer::ActionPlayer(MappedInput& input, const PlayerSlot& slot)
    : _input(input), _id(slot.Id), _keyboardAndMouse(slot.KeyboardAndMouse), _maxPads(slot.MaxPads) {
    for (const InputAction& action : InputMap::Get().Actions) _states.push_back({.ActionId = action.Id});
}

// Defined here because destroying the registrations needs their complete type, which the header
// only declares.
ActionPlayer::~ActionPlayer() = default;

float ActionPlayer::Axis(int actionId) const {
    return StateOf(actionId).Value;
}

void ActionPlayer::AddHandler(ActionHandler handler, InputLoop loop, ActionEventType type, int actionId,
                              std::span<const float> arguments) {
    RemoveHandler(handler, loop, type, actionId);
    // Starting from the present state keeps earlier presses from counting as new. For an unknown
    // action StateOf gives the resting state with id -1, so the id asked for is written back, and
    // RaiseEvents skips the entry by that mismatch.
    ActionState seen = StateOf(actionId);
    seen.ActionId = actionId;
    const float holdSeconds = arguments.empty() ? 0 : arguments.front();
    _registrations.push_back(std::make_unique<Registration>(std::move(handler), loop, type, holdSeconds, seen));
}

void ActionPlayer::RemoveHandler(const ActionHandler& handler, InputLoop loop, ActionEventType type, int actionId) {
    // Emptied and swept later, so that a handler removed in the middle of a turn is not called in it.
    for (const auto& entry : _registrations) {
        if (entry->Handler == handler && entry->Loop == loop && entry->Type == type &&
            entry->Seen.ActionId == actionId) {
            entry->Handler = nullptr;
        }
    }
}

void ActionPlayer::AddController(InputController controller, bool removeFromOtherPlayers) {
    if (!_input.Exists(controller)) return;
    if (removeFromOtherPlayers) {
        // The other players let go first, so their removal events come before the added event
        // here. This happens even if this player already has the controller, in which case no
        // added event follows.
        for (const auto& other : _input._players) {
            if (other.get() != this) other->RemoveController(controller);
        }
    }
    if (std::find(_controllers.begin(), _controllers.end(), controller) != _controllers.end()) return;
    _controllers.push_back(controller);
    ControllerAdded.Invoke({_id, controller});
}

void ActionPlayer::RemoveController(InputController controller) {
    if (std::erase(_controllers, controller) > 0) ControllerRemoved.Invoke({_id, controller});
}

const ActionPlayer::ActionState& ActionPlayer::StateOf(int actionId) const {
    static constexpr ActionState Resting{};
    for (const ActionState& state : _states) {
        if (state.ActionId == actionId) return state;
    }
    return Resting;
}

bool ActionPlayer::HasRoomForPad() const {
    const auto isPad = [](InputController controller) { return controller.Of == InputController::Kind::Pad; };
    return std::count_if(_controllers.begin(), _controllers.end(), isPad) < _maxPads;
}

void ActionPlayer::ReadDevices() {
    DeviceSet devices{.KeyboardAndMouse = _keyboardAndMouse};
    for (const InputController controller : _controllers) {
        if (controller.Of == InputController::Kind::Pad) {
            devices.PadIds.push_back(controller.Id);
        } else {
            devices.CustomControllers.push_back(_input.FindCustomController(controller.Id));
        }
    }

    const std::vector<InputAction>& actions = InputMap::Get().Actions;
    // States and actions are paired by index, so the map must keep the order and at least the
    // number of actions it had when this player was made.
    for (std::size_t index = 0; index < _states.size(); ++index) {
        ActionState& state = _states[index];
        state.Value = actions[index].Read(devices).Total();
        // Only a value above 0.5 counts as held, so an axis pushed to -1 has a value but never
        // presses.
        const bool wasHeld = std::exchange(state.Held, state.Value > 0.5f);
        state.Presses += state.Held && !wasHeld;
        state.Releases += wasHeld && !state.Held;
        // The frame of the press counts as 0 s; with frames of 0.02 s, the third held frame reads
        // 0.04.
        state.HeldSeconds = state.Held && wasHeld ? state.HeldSeconds + Time::UnscaledDelta() : 0;
    }
}

void ActionPlayer::RaiseEvents(InputLoop loop) {
    std::erase_if(_registrations, [](const auto& entry) { return !entry->Handler; });
    // Handlers may add registrations; those wait for the next turn.
    for (std::size_t index = 0, count = _registrations.size(); index < count; ++index) {
        Registration& entry = *_registrations[index];
        const ActionState& now = StateOf(entry.Seen.ActionId);
        if (entry.Loop != loop || now.ActionId != entry.Seen.ActionId) continue;
        const bool due = entry.IsDue(now);
        // The snapshot is taken even when nothing is due, and before the call, so the next turn
        // compares with this one whatever the handler does.
        entry.Seen = now;
        entry.IsNew = false;
        if (due) entry.Handler({_id, now.ActionId, entry.Type, now.Value, now.Held});
    }
}

}  // namespace engine
