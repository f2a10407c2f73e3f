#pragma once

#include <vector>

#include "engine/Core.h"

namespace Multiplayer {

/// A trigger across the track that tells each racer who passes how far it has come.
class Checkpoint : public engine::Component {
protected:
    void TriggerEntered(engine::Collider& other) override;

private:
    int _index = -1;  ///< in the track's list; -1 until it is looked up
};

/// The checkpoints of a track, which it hands to the scene's `RaceController`.
class CheckpointGenerator : public engine::Component {
public:
    /// In race order. Left empty, it takes all those below its object.
    std::vector<engine::Ref<Checkpoint>> Checkpoints;
    engine::Ref<Checkpoint> CheckpointTemplate;

    /// -1 for a checkpoint that is not listed.
    int IndexOf(engine::Ref<Checkpoint> checkpoint) const;

    static void Describe(engine::Type<CheckpointGenerator>& type);

protected:
    void Created() override;

private:
    engine::Ref<engine::Transform> _parent;
};

}  // namespace Multiplayer
