#include "game/levels/CarFailChecker.h"

#include "engine/physics/Physics.h"
#include "foundation/events/EventController.h"
#include "foundation/events/LossReport.h"

namespace Game {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;

namespace {

void Lose(const char* reason, helpful::LossCause cause) {
    Log::Info("{}", reason);
    helpful::LossReport::Send(cause);
}

}  // namespace

void CarFailChecker::Describe(Type<CarFailChecker>& type) {
    type.Field("StaticLayerMask", &CarFailChecker::StaticLayerMask);
}
ENGINE_REGISTER(CarFailChecker);

void CarFailChecker::Created() {
    _carTransform = &GetTransform();
    EventController::AddListener(DefaultEventMessage::OnPlayerLose, this, &CarFailChecker::OnPlayerLose);
    EventController::AddListener(DefaultEventMessage::OnGameFinish, this, &CarFailChecker::Deactivate);
    EventController::AddListener(DefaultEventMessage::FirstInput, this, &CarFailChecker::Activate);
}

void CarFailChecker::PhysicsStep() {
    if (!_isActive) return;
    CheckUpsideDown();
    CheckStuck();
}

void CarFailChecker::CheckUpsideDown() {
    _elapseUpsideDownTime = _carTransform->Up().y < -0.5f ? _elapseUpsideDownTime + Time::Delta() : 0;
    if (_elapseUpsideDownTime >= UPSIDE_DOWN_TIME) Lose("Upside down", helpful::LossCause::UpsideDown);
}

void CarFailChecker::CheckStuck() {
    constexpr float LeastMovement = 0.25f;
    const Vector3 position = _carTransform->Position();
    if (_lastPosition == Vector3::Zero) _lastPosition = position;
    if (Distance(_lastPosition, position) >= LeastMovement) {
        _elapseStuckTime = 0;
        _lastPosition = position;
        return;
    }
    _elapseStuckTime += Time::Delta();
    if (_elapseStuckTime >= STUCK_TIME && IsBesideScenery()) Lose("Stuck", helpful::LossCause::Stuck);
}

std::optional<helpful::LossCause> CarFailChecker::Failure() const {
    if (_elapseUpsideDownTime >= UPSIDE_DOWN_TIME) return helpful::LossCause::UpsideDown;
    if (_elapseStuckTime >= STUCK_TIME) return helpful::LossCause::Stuck;
    return std::nullopt;
}

bool CarFailChecker::IsBesideScenery() const {
    constexpr float Reach = 4;
    const Vector3 origin = _carTransform->Position() + Vector3::Up * 0.5f;
    for (const Vector3 side : {Vector3::Forward, Vector3::Back, Vector3::Right, Vector3::Left}) {
        if (Physics::Raycast(origin, _carTransform->TransformDirection(side), Reach, {StaticLayerMask})) return true;
    }
    return false;
}

}  // namespace Game
