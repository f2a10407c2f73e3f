#pragma once

#include <vector>

#include "engine/content/Type.h"
#include "engine/input/ActionEvent.h"

namespace engine {
class ActionPlayer;
struct InputAction;
}  // namespace engine

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {

/// Which event of which mapped action a component listens to. In content the action may be given by its name:
/// `{Action: Steer, EventType: Active}`, or just `ChangeView` for its press.
class InputInfo {
public:
    static constexpr int NoAction = -1;

    int InputActionId = NoAction;
    engine::ActionEventType EventType = engine::ActionEventType::Pressed;
    engine::InputLoop UpdateLoopType = engine::InputLoop::Frame;
    std::vector<float> Arguments;

    /// Null while it is not subscribed.
    const engine::InputAction* InputAction() const { return _action; }
    /// Of the last subscription that worked.
    engine::ActionPlayer* Player() const { return _player; }

    /// Does nothing without a player or an action.
    void SubscribeToInputEvent(engine::ActionPlayer* player, engine::ActionHandler callback);
    void UnsubscribeFromInputEvent(const engine::ActionHandler& callback);
    bool SameInput(const engine::ActionEvent& event, bool checkOnlyActionId = false) const;

    static void Describe(engine::Type<InputInfo>& type);

private:
    const engine::InputAction* _action = nullptr;
    engine::ActionPlayer* _player = nullptr;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
