#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/input/ActionEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

class MappedInput;
struct PlayerSlot;

/// One player of the input map: their devices, the values of their actions, and the handlers that listen to these.
/// It lasts as long as the engine runs.
class ActionPlayer {
public:
    CallbackList<const ControllerEvent&> ControllerAdded;
    CallbackList<const ControllerEvent&> ControllerRemoved;

    ActionPlayer(MappedInput& input, const PlayerSlot& slot);
    ~ActionPlayer();

    int Id() const { return _id; }

    /// An unknown action reads as resting.
    float Axis(int actionId) const;
    Vector2 Axis2D(int xActionId, int yActionId) const { return {Axis(xActionId), Axis(yActionId)}; }

    /// A registration is known by handler, loop, event type and action; adding it again only replaces its arguments.
    void AddHandler(ActionHandler handler, InputLoop loop, ActionEventType type, int actionId,
                    std::span<const float> arguments = {});
    void RemoveHandler(const ActionHandler& handler, InputLoop loop, ActionEventType type, int actionId);

    const std::vector<InputController>& Controllers() const { return _controllers; }
    /// A controller that does not exist is ignored.
    void AddController(InputController controller, bool removeFromOtherPlayers);
    void RemoveController(InputController controller);

private:
    friend class MappedInput;

    /// Edges are counted, so that a loop which skips frames misses none.
    struct ActionState {
        int ActionId = -1;
        float Value = 0;
        bool Held = false;
        float HeldSeconds = 0;
        int Presses = 0;
        int Releases = 0;
    };
    struct Registration;

    const ActionState& StateOf(int actionId) const;
    bool HasRoomForPad() const;
    void ReadDevices();
    void RaiseEvents(InputLoop loop);

    MappedInput& _input;
    int _id;
    bool _keyboardAndMouse;
    int _maxPads;
    std::vector<InputController> _controllers;
    std::vector<ActionState> _states;  ///< in the order of the map's actions
    std::vector<std::unique_ptr<Registration>> _registrations;
};

}  // namespace engine
