#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/Ragdoll.h"
#include "foundation/timers/TimersController.h"
#include "utils/input/InputInfo.h"
#include "utils/sensing/Raycaster.h"

namespace Rudvane {
class CarController;
}

namespace Tavrolin::Scripts::Game {

/// A motorcycle's rider. He moves with the controls until he falls, for good, as a ragdoll; the player's rider then
/// slows time and loses the run.
class BikeCharacter : public engine::Component {
public:
    engine::WiredEvent<> OnFalling;

    bool IsFalling() const { return _isFalling; }
    void StartFalling();

    static void Describe(engine::Type<BikeCharacter>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    void OnInputAction(const engine::ActionEvent& event);
    void OnPlayerLose(bool anotherPlayerFinished);
    engine::Routine FollowControls();
    engine::Routine WatchGround();
    void EndThePlayersRun();

    engine::Ref<Rudvane::CarController> _carController;
    engine::Ref<engine::Ragdoll> _ragdoll;
    engine::Ref<engine::RagdollConfig> _onGroundRagdollConfig;
    engine::Ref<engine::RagdollConfig> _inAirRagdollConfig;
    helpful::Raycaster _groundRaycast;
    int _layerOnFall = 0;
    helpful::TimerInfo _restartTimerAfterFall{3.0, helpful::TimersController::Scheduler::FixedTimeScale};
    helpful::InputExtensions::InputInfo _startFallingInputInfo;

    engine::Ref<engine::AnimationPlayer> _animator;
    engine::MixerTransition2D _motionTransition2D;  ///< x is the steering, y the throttle
    engine::ClipTransition _fallingInAirAnimation;
    engine::ClipTransition _fallingOnLandAnimation;
    float _blendTime = 10;  ///< units a second at which the mixer follows the controls

    bool _isAI = false;
    bool _isFalling = false;
    bool _runLost = false;  ///< the player's run is over: the end camera shows the motorcycle
};

}  // namespace Tavrolin::Scripts::Game
