/*
 * Binds a player of the input map and switches between two states. While inactive it listens only
 * for the activating action, unless it activates by default; while active it listens for the
 * configured routes and for controller changes. Both kinds of action subscription share one
 * handler, and `OnAction` uses `_activated` to decide what an event means. Initialising comes
 * first, because subscriptions and controllers need the bound player.
 */
#include "utils/input/InputPlayer.h"

#include "engine/input/InputMap.h"
#include "engine/input/MappedInput.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {

using namespace engine;

ENGINE_REGISTER(InputPlayer);

void InputInfoEvent::Describe(engine::Type<InputInfoEvent>& type) {
    type.Field("InputInfo", &InputInfoEvent::InputInfo);
    type.Field("InputActionType", &InputInfoEvent::InputActionType);
    type.Field("InputButtonEvent", &InputInfoEvent::InputButtonEvent);
    type.Field("InputAxisEvent", &InputInfoEvent::InputAxisEvent);
}

void InputPlayer::Describe(engine::Type<InputPlayer>& type) {
    type.Field("_defaultPlayerId", &InputPlayer::_defaultPlayerId);
    type.Field("_defaultCustomControllerId", &InputPlayer::_defaultCustomControllerId);
    type.Field("_activateOnDefault", &InputPlayer::_activateOnDefault);
    type.Field("_activateInputInfo", &InputPlayer::_activateInputInfo);
    type.Field("_inputInfoEvents", &InputPlayer::_inputInfoEvents);
    type.Field("OnActivated", &InputPlayer::OnActivated);
    type.Field("OnDeactivated", &InputPlayer::OnDeactivated);
    type.Field("OnControllerAdded", &InputPlayer::OnControllerAdded);
    type.Field("OnControllerRemoved", &InputPlayer::OnControllerRemoved);
    // Offers the ids of the map's player slots as choices for the argument.
    type.Operation("Initialize", &InputPlayer::Initialize).PicksId("players of the input map", [](const InputPlayer&) {
        std::vector<int> ids;
        for (const PlayerSlot& slot : InputMap::Get().Players) ids.push_back(slot.Id);
        return ids;
    });
    type.Operation("Activate", &InputPlayer::Activate);
    type.Operation("Deactivate", &InputPlayer::Deactivate);
    type.Operation("AddCustomController", &InputPlayer::AddCustomController)
        .PicksId("custom controllers of the input map",
                 [](const InputPlayer&) { return InputMap::Get().CustomControllerIds; });
    type.Operation("AddController", &InputPlayer::AddController);
}

void InputPlayer::Started() {
    // The player is bound before the controller is added, since `AddController` does nothing
    // without one.
    if (_defaultPlayerId != -1) Initialize(_defaultPlayerId);
    if (_defaultCustomControllerId != -1) AddCustomController(_defaultCustomControllerId, true);
}

void InputPlayer::Initialize(int playerId) {
    if (_initialized) return;
    _player = Service<MappedInput>().FindPlayer(playerId);
    // Leaves `_initialized` false, so a later call with another id can still succeed.
    if (!_player) return;
    if (_activateOnDefault) {
        // Needs `_player` to be set already, because the subscriptions go to it.
        Activate();
    } else {
        _activateInputInfo.SubscribeToInputEvent(_player, Handler());
    }
    _initialized = true;
}

void InputPlayer::Activate() {
    if (_activated) return;
    // Removed before the routes are added: the handler is the same, so if a route used the same
    // event, a later removal would name that route's subscription too.
    if (!_activateOnDefault) _activateInputInfo.UnsubscribeFromInputEvent(Handler());
    SubscribeToInputEvents();
    // Set before the event is raised, so a listener sees the new state and may call `Deactivate`
    // at once.
    _activated = true;
    OnActivated.Invoke();
}

void InputPlayer::Deactivate() {
    if (!_activated) return;
    UnsubscribeFromInputEvents();
    // Listens for the activating action again, so the player can switch it back on.
    if (!_activateOnDefault) _activateInputInfo.SubscribeToInputEvent(_player, Handler());
    _activated = false;
    OnDeactivated.Invoke();
}

void InputPlayer::SubscribeToInputEvents() {
    if (!_player) return;
    for (InputInfoEvent& route : _inputInfoEvents) route.InputInfo.SubscribeToInputEvent(_player, Handler());
    _player->ControllerAdded.Add({this, &InputPlayer::RelayAdded});
    _player->ControllerRemoved.Add({this, &InputPlayer::RelayRemoved});
}

void InputPlayer::UnsubscribeFromInputEvents() {
    if (!_player) return;
    for (InputInfoEvent& route : _inputInfoEvents) route.InputInfo.UnsubscribeFromInputEvent(Handler());
    _player->ControllerAdded.RemoveAll(this);
    _player->ControllerRemoved.RemoveAll(this);
}

void InputPlayer::OnAction(const ActionEvent& event) {
    if (_activated) {
        // Does not stop at the first match, so several routes may share one event.
        for (const InputInfoEvent& route : _inputInfoEvents) {
            if (!route.InputInfo.SameInput(event)) continue;
            if (route.InputActionType == InputActionType::Axis) {
                // An axis route passes the value on, while a button route only signals that the
                // event happened.
                route.InputAxisEvent.Invoke(event.Axis);
            } else {
                route.InputButtonEvent.Invoke();
            }
        }
    } else if (_activateInputInfo.SameInput(event)) {
        // This call only activates; it does not also send the event through the routes.
        Activate();
    }
    OnAnyKeyPressed.Invoke();
}

void InputPlayer::AddCustomController(int controllerId, bool removeFromOtherPlayers) {
    AddController({InputController::Kind::Custom, controllerId}, removeFromOtherPlayers);
}

void InputPlayer::AddController(InputController controller, bool removeFromOtherPlayers) {
    if (_player) _player->AddController(controller, removeFromOtherPlayers);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
