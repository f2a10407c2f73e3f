#pragma once

#include "engine/Core.h"

namespace Game::Endless {

/// Begins an endless run, and takes its controls off the screen when it ends.
class EndlessModStarter : public engine::Component {
public:
    /// Ends the run at the player's wish.
    void ForceStopGame();

    static void Describe(engine::Type<EndlessModStarter>& type);

protected:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    void OnPlayerLose(bool isPlayer);
    void OnGameFinish();
    void EndRun();

    bool _gameFinished = false;
};

}  // namespace Game::Endless
