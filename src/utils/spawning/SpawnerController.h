#pragma once

#include "foundation/tags/Tag.h"
#include "foundation/timers/TimersController.h"
#include "utils/spawning/Spawner.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// When a `SpawnerController` lets one spawner spawn.
class SpawnerChecker {
public:
    int SpawnsCount = 0;   ///< made through checks, and counted only under a limit
    bool IsDelay = false;  ///< from a passed check until the pause after its spawn ends

    const std::string& SpawnerName() const { return _spawnerName; }
    engine::Ref<Utils::Spawner> Spawner() const { return _spawner; }
    const IntValue& SpawnCountOnStart() const { return _spawnCountOnStart; }
    const TimerInfo& SpawnOnStartDelay() const { return _spawnOnStartDelay; }
    const auto& CheckObjectsWithTag() const { return _checkObjectsWithTag; }
    const IntValue& MaxObjectsCount() const { return _maxObjectsCount; }
    const TimerInfo& PreSpawnDelay() const { return _preSpawnDelay; }
    const TimerInfo& PostSpawnDelay() const { return _postSpawnDelay; }
    bool LimitSpawnsCount() const { return _limitSpawnsCount; }
    const IntValue& MaxSpawnCount() const { return _maxSpawnCount; }

    static void Describe(engine::Type<SpawnerChecker>& type);

private:
    std::string _spawnerName;  ///< a label for the author
    engine::Ref<Utils::Spawner> _spawner;
    IntValue _spawnCountOnStart;
    TimerInfo _spawnOnStartDelay;
    std::vector<engine::Ref<Tags::Base::Tag>> _checkObjectsWithTag;  ///< left empty, there is no cap
    IntValue _maxObjectsCount;
    TimerInfo _preSpawnDelay;
    TimerInfo _postSpawnDelay;
    bool _limitSpawnsCount = false;
    IntValue _maxSpawnCount;
};

/// Drives spawners on a clock, one object at a time, and keeps the number of tagged objects below a cap.
class SpawnerController : public engine::Component {
public:
    std::span<SpawnerChecker> SpawnerCheckers() { return _spawnerCheckers; }

    void StartChecking();
    /// The checker is one of this controller's own.
    void CheckSpawner(SpawnerChecker& checker);

    static void Describe(engine::Type<SpawnerController>& type);

protected:
    void Started() override;

private:
    engine::Routine CheckingRoutine();
    void SpawnAndPause(SpawnerChecker& checker);

    bool _checkingOnStart = true;
    TimerInfo _spawnCheckTimer{1.0, TimersController::Scheduler::FixedTimeScale};
    std::vector<SpawnerChecker> _spawnerCheckers;  ///< never resized: pending timers point into it
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
