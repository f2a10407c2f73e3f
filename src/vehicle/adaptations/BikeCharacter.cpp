/*
 * Takes a motorcycle rider from riding animation to ragdoll. While he rides, FollowControls blends
 * his pose after the vehicle's controls; the fall input, the bike's crash event or the content
 * operation leads to StartFalling, which raises _isFalling for good. From then on WatchGround
 * matches ragdoll settings and animation to whether he touches the ground. A fall of the player's
 * rider also ends the run, unless _runLost says it is over already, while an AI rider merely
 * falls.
 */
#include "vehicle/adaptations/BikeCharacter.h"

#include "engine/feedback/TimeScaleManager.h"
#include "engine/input/MappedInput.h"
#include "foundation/events/EventController.h"
#include "foundation/events/LossReport.h"
#include "vehicle/adaptations/BikeController.h"
#include "vehicle/ai/BaseAIControl.h"
#include "vehicle/core/helpers/OtherExtentions.h"

namespace Tavrolin::Scripts::Game {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;

void BikeCharacter::Describe(Type<BikeCharacter>& type) {
    type.Field("_carController", &BikeCharacter::_carController);
    type.Field("_ragdoll", &BikeCharacter::_ragdoll);
    type.Field("_onGroundRagdollConfig", &BikeCharacter::_onGroundRagdollConfig);
    type.Field("_inAirRagdollConfig", &BikeCharacter::_inAirRagdollConfig);
    type.Field("_groundRaycast", &BikeCharacter::_groundRaycast);
    type.Field("_layerOnFall", &BikeCharacter::_layerOnFall, ValueRange{0, Layers::Count - 1});
    // Writes the same field as the entry above, read through Layers instead of as a plain number.
    type.Notation("layer_on_fall",
                  [](BikeCharacter& rider, const Node& node, Reader&) { rider._layerOnFall = Layers::Read(node); });
    type.Field("_restartTimerAfterFall", &BikeCharacter::_restartTimerAfterFall);
    type.Field("_startFallingInputInfo", &BikeCharacter::_startFallingInputInfo);
    type.Field("_animator", &BikeCharacter::_animator).Needed();
    type.Field("_motionTransition2D", &BikeCharacter::_motionTransition2D);
    type.Field("_fallingInAirAnimation", &BikeCharacter::_fallingInAirAnimation);
    type.Field("_fallingOnLandAnimation", &BikeCharacter::_fallingOnLandAnimation);
    type.Field("_blendTime", &BikeCharacter::_blendTime, ranges::Factors);
    type.Field("OnFalling", &BikeCharacter::OnFalling);
    type.Operation("StartFalling", &BikeCharacter::StartFalling);
}
ENGINE_REGISTER(BikeCharacter);

void BikeCharacter::Created() {
    // The mixer has to play before FollowControls starts, since that reads and sets its parameter.
    _animator->Play(_motionTransition2D);
    StartRoutine(FollowControls());
    EventController::AddListener(DefaultEventMessage::OnPlayerLose, this, &BikeCharacter::OnPlayerLose);
}

void BikeCharacter::OnPlayerLose(bool) {
    _runLost = true;
}

void BikeCharacter::Enabled() {
    _startFallingInputInfo.SubscribeToInputEvent(Service<MappedInput>().FindPlayer(0),
                                                 {this, &BikeCharacter::OnInputAction});
    // The crash event belongs to BikeBase, so with any other controller the fall is left to the
    // input and the operation.
    if (const auto bike = _carController.As<Rudvane::BikeBase>())
        bike->OnCrashAction.Add({this, &BikeCharacter::StartFalling});
}

void BikeCharacter::Disabled() {
    _startFallingInputInfo.UnsubscribeFromInputEvent({this, &BikeCharacter::OnInputAction});
    if (const auto bike = _carController.As<Rudvane::BikeBase>()) bike->OnCrashAction.RemoveAll(this);
}

void BikeCharacter::Started() {
    // Settled once, so a control exchanged later does not change whose rider this is.
    _isAI = static_cast<bool>(_carController->CarControl().As<Rudvane::BaseAIControl>());
}

void BikeCharacter::OnInputAction(const ActionEvent& event) {
    // The input stays subscribed for AI riders and is dropped here; a crash goes straight to
    // StartFalling and throws them off too.
    if (!_isAI && _startFallingInputInfo.SameInput(event)) StartFalling();
}

Routine BikeCharacter::FollowControls() {
    while (!_isFalling) {
        if (const Ref<Rudvane::ICarControl> control = _carController->CarControl()) {
            // A negative acceleration is replaced by the brake value: 0.6 gives 0.6, but -0.4 with
            // a brake value of -1 gives -1.
            const Vector2 wanted(control->Horizontal(),
                                 control->Acceleration() < 0 ? control->BrakeReverse() : control->Acceleration());
            // A value that is not finite must not get in, because the next blend starts from the
            // parameter it would have spoilt.
            if (wanted.IsFinite()) {
                // Here _blendTime is a speed, not a duration: at 2, a frame of 0.02 s moves the
                // parameter by at most 0.04, and a larger value blends faster.
                _animator->SetMixerParameter(
                    MoveTowards(_animator->MixerParameter(), wanted, Time::Delta() * _blendTime));
            }
        }
        co_await NextFrame();
    }
}

void BikeCharacter::StartFalling() {
    // Crash and input may both report the same fall, and just the first gets through. Raising the
    // flag also ends the loop in FollowControls.
    if (std::exchange(_isFalling, true)) return;
    GetTransform().SetParent(nullptr);
    _ragdoll->GetTransform().SetParent(nullptr);
    _ragdoll->SetMode(Ragdoll::Mode::Active);
    // All of him, what draws him as well as the muscles: cameras that keep clear of what stands in the way look past
    // a rider who comes off as past any wreckage, and no longer below the motorcycle, his drawn limbs would count as
    // scenery to them.
    OtherExtentions::SetLayerRecursively(GetSceneObject(), _layerOnFall);
    // Started ahead of the return below, so a rider who falls after the loss still gets his
    // ragdoll settings and animations.
    StartRoutine(WatchGround());
    // Once the player's run is lost, the end camera shows the motorcycle beside the panel, which may go on far from
    // where he lies: a rider thrown off after that neither ends the run again nor calls the camera that watches him.
    if (!_isAI && _runLost) return;
    if (!_isAI) EndThePlayersRun();
    OnFalling.Invoke();
}

void BikeCharacter::EndThePlayersRun() {
    constexpr float Scale = 0.1f;
    constexpr float Seconds = 2;
    constexpr float BlendSpeed = 10;
    Service<TimeScaleManager>().SetFor(Scale, Seconds, BlendSpeed);
    EventController::Invoke(helpful::CustomEventMessage::OnFall);
    const auto lose = [] { helpful::LossReport::Send(helpful::LossCause::RiderFell); };
    // The loss is reported after the delay, whereas slow motion and the fall event begin at once.
    helpful::TimersController::After(_restartTimerAfterFall, {this, lose});
}

Routine BikeCharacter::WatchGround() {
    // Empty at first, which differs from both answers, so the first frame sets him up either way.
    // With air, air, ground, the block below runs in frames one and three.
    std::optional<bool> wasOnGround;
    while (_ragdoll) {
        const bool onGround = _groundRaycast.Cast() > 0;
        if (std::exchange(wasOnGround, onGround) != onGround) {
            // A config that is not set leaves the ragdoll as it was, and the animation still
            // changes.
            if (const auto config = onGround ? _onGroundRagdollConfig : _inAirRagdollConfig) _ragdoll->Apply(config);
            _animator->Play(onGround ? _fallingOnLandAnimation : _fallingInAirAnimation);
        }
        co_await NextFrame();
    }
}

}  // namespace Tavrolin::Scripts::Game
