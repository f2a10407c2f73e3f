#pragma once

#include "engine/core/CallbackList.h"
#include "foundation/data_assets/DataAssetNotifiable.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

/// One step of the world's progress.
class WorldState : public engine::Asset {
public:
    engine::CallbackList<engine::Ref<WorldState>> OnStateChanged;

    bool Completed() const { return _completed; }
    /// Notifies only when it was not completed before.
    void SetCompleted();
    /// Never notifies.
    void ClearFlag() { _completed = false; }

    static void Describe(engine::Type<WorldState>& type);

private:
    bool _completed = false;
};

/// Gathers the notifications of several world states into one event.
class WorldStatesManager : public Utils::DataAssetNotifiable {
public:
    engine::CallbackList<engine::Ref<WorldState>> OnWorldStateChanged;

    const std::vector<engine::Ref<WorldState>>& States() const { return _states; }

    void OnAwake() override;
    void OnStart() override {}
    void OnApplicationQuitting() override;
    void OnResetValues() override;

    static void Describe(engine::Type<WorldStatesManager>& type);

private:
    std::vector<engine::Ref<WorldState>> _states;
};

/// The completion that a condition expects of a world state.
struct WorldStateCheck {
    engine::Ref<DataAssets::WorldState> WorldState;
    bool IsCompleted = false;

    static void Describe(engine::Type<WorldStateCheck>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
