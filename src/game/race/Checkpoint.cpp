/*
 * Records on a racer the checkpoint it last drove through, as a position in the track's list. The
 * racer measures its distance to the checkpoint after that position, and the ranking compares the
 * positions. Both sides reach the list through the `RaceController`, where the generator registers
 * itself in `Created`.
 */
#include "game/race/Checkpoint.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/race/RaceController.h"
#include "game/race/Racer.h"

namespace Multiplayer {

using namespace engine;

ENGINE_REGISTER(Checkpoint);

void Checkpoint::TriggerEntered(Collider& other) {
    const Ref<Racer> racer = other.Body() ? other.Body()->Find<Racer>() : nullptr;
    if (!racer || !racer->CheckpointGenerator()) return;
    // Looked up at the first pass and kept from then on, so the order of `Checkpoints` must not
    // change during a race.
    if (_index == -1) _index = racer->CheckpointGenerator()->IndexOf(this);
    racer->CurrentCheckpointIndex = _index;
}

void CheckpointGenerator::Describe(Type<CheckpointGenerator>& type) {
    type.Field("Checkpoints", &CheckpointGenerator::Checkpoints);
    type.Field("CheckpointTemplate", &CheckpointGenerator::CheckpointTemplate);
    type.Field("_parent", &CheckpointGenerator::_parent);
}
ENGINE_REGISTER(CheckpointGenerator);

void CheckpointGenerator::Created() {
    if (Checkpoints.empty()) Checkpoints = FindAllInChildren<Checkpoint>();
    if (const auto race = FindInScene<RaceController>()) race->CheckpointGenerator = this;
}

int CheckpointGenerator::IndexOf(Ref<Checkpoint> checkpoint) const {
    const auto found = std::find(Checkpoints.begin(), Checkpoints.end(), checkpoint);
    return found == Checkpoints.end() ? -1 : static_cast<int>(found - Checkpoints.begin());
}

}  // namespace Multiplayer
