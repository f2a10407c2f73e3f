#pragma once

#include <span>
#include <string>

#include "engine/Core.h"

namespace Multiplayer {

class CheckpointGenerator;
class RaceController;

/// A vehicle's place in a race. In a scene without a race it removes itself.
class Racer : public engine::Component {
public:
    std::string Name;
    bool GenerateName = false;           ///< draws a nickname at the start
    int CurrentCheckpointIndex = 0;      ///< of the one passed last
    float DistanceToNextCheckpoint = 0;  ///< m in a straight line

    engine::Ref<Multiplayer::CheckpointGenerator> CheckpointGenerator() const;

    /// A random line of the text "Nicknames", and one that is not taken while any is left.
    static std::string GetNickname(std::span<const std::string> taken = {});
    /// Reads the names, unless they have been: the game does so at launch, so that a fault in the file is told then,
    /// with its line, as a fault in a scene's files is told as the scene loads.
    static void ReadNicknames();

    static void Describe(engine::Type<Racer>& type);

protected:
    void Started() override;
    void PhysicsStep() override;
    void Disabled() override;

private:
    engine::Ref<RaceController> _raceController;
    bool _isFinished = false;
};

}  // namespace Multiplayer
