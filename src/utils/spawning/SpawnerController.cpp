/*
 * Runs a list of spawners on timers, each under its own checker. Starting limits the spawners to
 * one placement a pass, schedules an opening burst for each, and launches a routine that checks
 * the list at each tick of the check timer. A check that passes sets IsDelay, which holds the
 * checker through the delay before its spawn, the spawn itself and the pause after it. The timers
 * hold references into the checker list, so its elements must stay where they are.
 */
#include "utils/spawning/SpawnerController.h"

#include "engine/scene/LoadBudget.h"
#include "foundation/routines/RoutineController.h"
#include "foundation/tags/TagExtensions.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

// Adds up the objects under each listed tag, so one that carries two of these tags counts twice.
// With a cap of 3, two objects under one tag and one under another are already a crowd.
bool IsCrowded(const SpawnerChecker& checker) {
    if (checker.CheckObjectsWithTag().empty()) return false;
    std::ptrdiff_t count = 0;
    for (const auto& tag : checker.CheckObjectsWithTag())
        if (const auto* objects = Tags::Base::TagExtensions::FindAllWithTag(tag)) count += std::ssize(*objects);
    return count >= checker.MaxObjectsCount().Value();
}

// The burst goes by neither the tag cap nor IsDelay and adds nothing to SpawnsCount. The spawner
// is tested anew before each pass, so the burst ends once the reference is empty.
void SpawnFirstObjects(const SpawnerChecker& checker) {
    for (int count = 0; checker.Spawner() && count < checker.SpawnCountOnStart().Value(); ++count)
        checker.Spawner()->Spawn();
}

}  // namespace

void SpawnerChecker::Describe(Type<SpawnerChecker>& type) {
    type.Field("_spawnerName", &SpawnerChecker::_spawnerName);
    type.Field("_spawner", &SpawnerChecker::_spawner);
    // Passes, each of which may make a copy.
    type.Field("_spawnCountOnStart", &SpawnerChecker::_spawnCountOnStart, {0, double(LoadBudget::MostObjects)});
    type.Field("_spawnOnStartDelay", &SpawnerChecker::_spawnOnStartDelay);
    type.Field("_checkObjectsWithTag", &SpawnerChecker::_checkObjectsWithTag);
    type.Field("_maxObjectsCount", &SpawnerChecker::_maxObjectsCount);
    type.Field("_preSpawnDelay", &SpawnerChecker::_preSpawnDelay);
    type.Field("_postSpawnDelay", &SpawnerChecker::_postSpawnDelay);
    type.Field("_limitSpawnsCount", &SpawnerChecker::_limitSpawnsCount);
    type.Field("_maxSpawnCount", &SpawnerChecker::_maxSpawnCount);
    type.Field("SpawnsCount", &SpawnerChecker::SpawnsCount, engine::ranges::Counts);
    type.Field("IsDelay", &SpawnerChecker::IsDelay);
}

void SpawnerController::Describe(Type<SpawnerController>& type) {
    type.Field("_checkingOnStart", &SpawnerController::_checkingOnStart);
    type.Field("_spawnCheckTimer", &SpawnerController::_spawnCheckTimer);
    type.Field("_spawnerCheckers", &SpawnerController::_spawnerCheckers);
    type.Operation("StartChecking", &SpawnerController::StartChecking);
}
ENGINE_REGISTER(SpawnerController);

void SpawnerController::Started() {
    if (_checkingOnStart) StartChecking();
}

void SpawnerController::StartChecking() {
    for (const SpawnerChecker& checker : _spawnerCheckers) {
        if (!checker.Spawner()) continue;
        // Overrides the spawner's own settings, so that one passed check places one object at
        // most, whatever number of entries it has.
        checker.Spawner()->LimitSpawnCount = true;
        checker.Spawner()->MaxSpawnCount = 1;
        TimersController::After(checker.SpawnOnStartDelay(), {this, [&checker] { SpawnFirstObjects(checker); }});
    }
    RoutineController::StartRoutine(this, CheckingRoutine());
}

Routine SpawnerController::CheckingRoutine() {
    // Shared, because the timer may outlast this routine.
    const auto isCycleDone = std::make_shared<bool>();
    const auto checkAll = [this, isCycleDone] {
        *isCycleDone = true;
        for (SpawnerChecker& checker : _spawnerCheckers) CheckSpawner(checker);
    };
    while (true) {
        *isCycleDone = false;
        TimersController::After(_spawnCheckTimer, {this, checkAll});
        // Waits a frame before the first test, so the routine yields in each round even if the
        // timer has fired at once.
        do {
            co_await NextFrame();
        } while (!*isCycleDone);
    }
}

void SpawnerController::CheckSpawner(SpawnerChecker& checker) {
    if (checker.IsDelay) return;
    if (checker.LimitSpawnsCount() && checker.SpawnsCount >= checker.MaxSpawnCount().Value()) return;
    if (IsCrowded(checker)) return;

    // Counted before the delay, so a spawn still on its way already uses up its share: with a
    // maximum of 2, checks pass at counts 0 and 1 and stop at 2.
    if (checker.LimitSpawnsCount()) ++checker.SpawnsCount;
    // Set before the timer starts, because further checks may come during the delay and would each
    // start another spawn.
    checker.IsDelay = true;
    TimersController::After(checker.PreSpawnDelay(), {this, [this, &checker] { SpawnAndPause(checker); }});
}

void SpawnerController::SpawnAndPause(SpawnerChecker& checker) {
    if (checker.Spawner()) checker.Spawner()->Spawn();
    // Started even without a spawner, since nothing else here clears IsDelay and the checker would
    // stay blocked.
    TimersController::After(checker.PostSpawnDelay(), {this, [&checker] { checker.IsDelay = false; }});
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
