#pragma once

#include "engine/Core.h"

namespace Game {

/// What a level pays. At the finish it hands the amount to the reward multiplier.
class LevelMoneyPayer : public engine::Component {
public:
    int Reward = 0;
    bool RandomReward = false;          ///< draws `Reward`, in whole tens, when the level is built
    engine::Vector2 RandomRewardRange;  ///< the upper bound is excluded

    void OnGameFinish();

    static void Describe(engine::Type<LevelMoneyPayer>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace Game
