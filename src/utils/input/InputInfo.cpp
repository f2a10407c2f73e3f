/*
 * Ties an action of the input map to a handler on a player. Content may name the action, but only
 * its id is stored, and that id serves to subscribe, to unsubscribe and to match incoming events.
 */
#include "utils/input/InputInfo.h"

#include "engine/input/InputMap.h"
#include "engine/input/MappedInput.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {

using namespace engine;

void InputInfo::Describe(Type<InputInfo>& type) {
    type.Field("InputActionId", &InputInfo::InputActionId);
    type.Field("EventType", &InputInfo::EventType);
    type.Field("UpdateLoopType", &InputInfo::UpdateLoopType);
    // The first is how long a hold event waits for, in seconds.
    type.Field("Arguments", &InputInfo::Arguments, ranges::Durations);
    type.Notation("Action", [](InputInfo& info, const Node& name, Reader&) {
        const engine::InputAction* action = InputMap::Get().FindAction(name.AsText());
        if (!action) name.Fail(fmt::format("the input map has no action '{}'", name.AsText()));
        info.InputActionId = action->Id;
    });
    type.Bare("Action");
}

void InputInfo::SubscribeToInputEvent(ActionPlayer* player, ActionHandler callback) {
    if (!player || InputActionId == NoAction) return;
    // Looked up before `_player` is replaced, so an unknown id adds no handler and keeps the
    // earlier player.
    _action = Service<MappedInput>().FindAction(InputActionId);
    if (!_action) return Log::Error("[InputInfo]: There is no such action | action name = {}", InputActionId);
    _player = player;
    _player->AddHandler(std::move(callback), UpdateLoopType, EventType, InputActionId, Arguments);
}

void InputInfo::UnsubscribeFromInputEvent(const ActionHandler& callback) {
    if (!_player || InputActionId == NoAction) return;
    // Names the handler by the same loop, event type and id that added it, so these fields must
    // not change while subscribed.
    _player->RemoveHandler(callback, UpdateLoopType, EventType, InputActionId);
    // `_player` stays set, so `Player()` still answers afterwards.
    _action = nullptr;
}

bool InputInfo::SameInput(const ActionEvent& event, bool checkOnlyActionId) const {
    return event.ActionId == InputActionId && (checkOnlyActionId || event.Type == EventType);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
