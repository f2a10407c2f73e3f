#pragma once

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

    void AddRacer(engine::Ref<Racer> racer);
    void RemoveRacer(engine::Ref<Racer> racer);
    void UpdateLeaderboard();

    static void Describe(engine::Type<RaceController>& type);

protected:
    void Created() override;
    /// Late, so that a racer who has just passed a checkpoint has measured the way to the next.
    void LateFrameStep() override;

private:
    engine::Transform& Panel() const;

    std::vector<engine::Ref<Racer>> _racers;
    std::vector<engine::Ref<engine::Text>> _leaderboardTexts;
};

}  // namespace Multiplayer
