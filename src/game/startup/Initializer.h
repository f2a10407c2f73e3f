#pragma once

#include "engine/Core.h"

namespace Tavrolin::Scripts::Utils {

/// Prepares the application while the title screen shows, and then says so. Nothing reads the save before it is read:
/// while another program holds it, the title screen says so and waits, unless the player chooses to play without it.
class Initializer : public engine::Component {
public:
    static void Describe(engine::Type<Initializer>& type);

    /// The rest of the run leaves the save alone, and the title screen goes on.
    void PlayWithoutSaving();

    /// Raised once the application is ready: what it calls leads on from the title screen.
    const engine::WiredEvent<>& OnInitializationEnd() const { return _onInitializationEnd; }

protected:
    void Created() override;

private:
    static constexpr float _maxInitializationTime = 6;  ///< unscaled seconds, from the title screen's first frame
    /// Real time that each frame of the title screen spends waiting for a held save. It also keeps the frames of a
    /// simulated clock from racing through the wait.
    static constexpr int _saveWaitMilliseconds = 10;

    engine::Routine StartUp();
    engine::Routine AwaitSave();

    /// Shown while another program holds the save.
    engine::Ref<engine::SceneObject> _saveHeldNotice;
    /// Raised once the save is read, or left alone: what uses the save may start then, and not before.
    engine::WiredEvent<> _onSaveReady;
    engine::WiredEvent<> _onInitializationEnd;
};

}  // namespace Tavrolin::Scripts::Utils
