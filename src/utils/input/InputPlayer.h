#pragma once

#include "engine/Core.h"
#include "utils/input/InputInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {

ENGINE_ENUM(InputActionType, Axis, Button);

/// Routes one action event to a wired event.
struct InputInfoEvent {
    InputExtensions::InputInfo InputInfo;
    InputExtensions::InputActionType InputActionType = InputExtensions::InputActionType::Axis;
    engine::WiredEvent<> InputButtonEvent;
    engine::WiredEvent<float> InputAxisEvent;

    static void Describe(engine::Type<InputInfoEvent>& type);
};

/// Binds one player of the input map. Once activated, at once or by an action, it routes actions to wired events.
/// Everything it listens to is tied to its life, so destroying it ends all of it without raising anything.
class InputPlayer : public engine::Component {
public:
    engine::CallbackList<> OnAnyKeyPressed;  ///< after every action event that it receives
    engine::WiredEvent<> OnActivated;
    engine::WiredEvent<> OnDeactivated;
    engine::WiredEvent<engine::InputController> OnControllerAdded;
    engine::WiredEvent<engine::InputController> OnControllerRemoved;

    int PlayerID() const { return _defaultPlayerId; }
    /// Null until it is initialised.
    engine::ActionPlayer* Player() const { return _player; }
    bool Initialized() const { return _initialized; }
    bool Activated() const { return _activated; }

    /// Does nothing a second time, or for a player that the map does not have.
    void Initialize(int playerId);
    void Activate();
    void Deactivate();

    // Both do nothing until a player is bound.
    void AddCustomController(int controllerId, bool removeFromOtherPlayers);
    void AddController(engine::InputController controller, bool removeFromOtherPlayers);

    static void Describe(engine::Type<InputPlayer>& type);

protected:
    void Started() override;

private:
    void SubscribeToInputEvents();
    void UnsubscribeFromInputEvents();
    engine::ActionHandler Handler() { return {this, &InputPlayer::OnAction}; }
    void OnAction(const engine::ActionEvent& event);
    void RelayAdded(const engine::ControllerEvent& event) { OnControllerAdded.Invoke(event.Controller); }
    void RelayRemoved(const engine::ControllerEvent& event) { OnControllerRemoved.Invoke(event.Controller); }

    int _defaultPlayerId = -1;            ///< bound at the start; -1 for none
    int _defaultCustomControllerId = -1;  ///< added at the start; -1 for none
    bool _activateOnDefault = false;
    InputInfo _activateInputInfo;  ///< what activates it otherwise
    std::vector<InputInfoEvent> _inputInfoEvents;

    engine::ActionPlayer* _player = nullptr;
    bool _initialized = false;
    bool _activated = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
