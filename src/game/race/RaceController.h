#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"

namespace engine {
class Text;
}

namespace Multiplayer {

class CheckpointGenerator;
class Racer;

/// Ranks the racers on the leaderboard.
class RaceController : public engine::Component {
public:
    engine::Ref<Multiplayer::CheckpointGenerator> CheckpointGenerator;
    engine::Ref<engine::Text> LeaderboardText;  ///< the first line, of which the others are copies, on its panel

    /// The leader first, as of the last update.
    const std::vector<engine::Ref<Racer>>& Racers() const { return _racers; }

    /// As of the last update: "You were 3rd of 6" for the vehicle tagged Player, or empty without one.
    std::string PlayerPlace() const;
    /// As of the last update: the racers, one a line, as the leaderboard shows them.
    std::string Order() const;

    void AddRacer(engine::Ref<Racer> racer);
    void RemoveRacer(engine::Ref<Racer> racer);
    void UpdateLeaderboard();

    static void Describe(engine::Type<RaceController>& type);

protected:
    void Created() override;
    /// In the physics steps, as the racers measure their way: those who have finished keep the order in which the
    /// ranking found them, which must not hang on the frame rate.
    void PhysicsStep() override;

private:
    engine::Transform& Panel() const;

    std::vector<engine::Ref<Racer>> _racers;
    std::vector<engine::Ref<engine::Text>> _leaderboardTexts;
};

}  // namespace Multiplayer
