/*
 * Keeps progress flags as assets and funnels their changes into one event. `SetCompleted` fires
 * the state's own `OnStateChanged`, and a manager whose `OnAwake` has subscribed passes that state
 * on through `OnWorldStateChanged`.
 */
#include "foundation/data_assets/WorldStates.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

void WorldState::Describe(engine::Type<WorldState>& type) {
    type.Field("_completed", &WorldState::_completed);
    type.Operation("SetCompleted", &WorldState::SetCompleted);
    type.Operation("ClearFlag", &WorldState::ClearFlag);
    type.Property("Completed", &WorldState::Completed);
}
ENGINE_REGISTER(WorldState);

void WorldState::SetCompleted() {
    // The flag is set before anyone is told, so listeners already see `Completed()` as true; a
    // second call gets true back and stays quiet.
    if (!std::exchange(_completed, true)) OnStateChanged.Invoke(this);
}

void WorldStatesManager::Describe(engine::Type<WorldStatesManager>& type) {
    type.Field("_states", &WorldStatesManager::_states);
}
ENGINE_REGISTER(WorldStatesManager);

void WorldStatesManager::OnAwake() {
    for (const auto& state : _states) {
        state->OnStateChanged.Add(
            {this, [this](engine::Ref<WorldState> changed) { OnWorldStateChanged.Invoke(changed); }});
    }
}

void WorldStatesManager::OnApplicationQuitting() {
    // Drops every subscriber of the state, not only the manager's own.
    for (const auto& state : _states) state->OnStateChanged.Clear();
}

void WorldStatesManager::OnResetValues() {
    for (const auto& state : _states) state->ClearFlag();
}

void WorldStateCheck::Describe(engine::Type<WorldStateCheck>& type) {
    type.Field("WorldState", &WorldStateCheck::WorldState);
    type.Field("IsCompleted", &WorldStateCheck::IsCompleted);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
