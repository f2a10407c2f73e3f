/*
 * Judges whether the vehicle has failed by lying upside down or getting stuck at scenery. While
 * active, each physics step records the position and then runs two timed checks, which report a
 * loss themselves. Failure answers on request from the same state, and also uses the recorded
 * positions to find a vehicle that is held up or crawling. Contacts are counted in steps even
 * while the checks are inactive.
 */
#include "game/levels/CarFailChecker.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/road/Road.h"
#include "foundation/events/EventController.h"
#include "foundation/events/LossReport.h"
#include "vehicle/core/VehicleController.h"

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
    EventController::AddListener(helpful::CustomEventMessage::OnFall, this, &CarFailChecker::OnFall);
    if (const Ref<Rudvane::VehicleController> vehicle = FindInParents<Rudvane::VehicleController>()) {
        vehicle->CollisionAction.Add({this, &CarFailChecker::OnContact});
        // A vehicle leaning on a wall starts no new contact, so the stay callback is needed to
        // keep the count low.
        vehicle->CollisionStayAction.Add({this, &CarFailChecker::OnContact});
    }
}

void CarFailChecker::OnContact(Rudvane::VehicleController&, const Collision& collision) {
    if (collision.Other && StaticLayerMask.Contains(collision.Other->GetSceneObject().Layer())) _stepsSinceContact = 0;
}

void CarFailChecker::OnFall() {
    if (_isActive) _riderFell = true;
}

void CarFailChecker::PhysicsStep() {
    if (_stepsSinceContact < std::numeric_limits<int>::max()) ++_stepsSinceContact;
    if (!_isActive) return;
    Track();
    CheckUpsideDown();
    CheckStuck();
}

void CarFailChecker::Track() {
    constexpr float Step = 0.1f;  // s between samples, so that a pause adds none
    _watchedTime += Time::Delta();
    if (_track.empty() || _watchedTime - _track.back().Time >= Step)
        _track.push_back({_watchedTime, _carTransform->Position()});
    // The front is dropped only while the second sample is old enough by itself, so one sample
    // that spans the whole watch remains. With a watch of 5 s, ages of 5.2, 5.1 and 5.0 s lose the
    // first two.
    constexpr float Watch = std::max(HELD_UP_TIME, CRAWL_TIME);
    while (_track.size() > 1 && _watchedTime - _track[1].Time >= Watch) _track.pop_front();
}

std::ranges::subrange<std::deque<CarFailChecker::Sample>::const_iterator> CarFailChecker::Since(float seconds) const {
    const auto last = std::find_if(_track.rbegin(), _track.rend(),
                                   [&](const Sample& sample) { return _watchedTime - sample.Time >= seconds; });
    // A record that is still too short yields an empty range, which the callers take as no
    // failure.
    if (last == _track.rend()) return {_track.end(), _track.end()};
    return {std::prev(last.base()), _track.end()};
}

bool CarFailChecker::IsHeldUp() const {
    const auto samples = Since(HELD_UP_TIME);
    // all_of is true for an empty range, so without this a newly started record would count as
    // held up.
    if (samples.empty()) return false;
    const Vector3 position = _carTransform->Position();
    return std::ranges::all_of(
        samples, [&](const Sample& sample) { return Distance(sample.Position, position) < HELD_UP_DISTANCE; });
}

bool CarFailChecker::IsCrawling(const Road& road) const {
    const auto samples = Since(CRAWL_TIME);
    if (samples.empty()) return false;
    constexpr float Reach = 200;  // m, further than any vehicle goes in the watch
    const float from = road.DistanceAt(samples.front().Position);
    float headway = road.DistanceAt(_carTransform->Position(), from, Reach) - from;
    // On a ring of 1000 m, going from 990 to 10 gives -980, which becomes 20.
    if (road.Closed) headway = std::remainder(headway, road.Length());  // once round the start line
    // Driving backwards makes the headway negative, which also counts as crawling. The scenery
    // test comes last, so its rays are cast only for a slow vehicle.
    return headway < CRAWL_SPEED * (_watchedTime - samples.front().Time) && IsBesideScenery();
}

void CarFailChecker::CheckUpsideDown() {
    // Below -0.5 the up axis is tilted by more than 120 degrees; a single step outside that
    // restarts the time.
    _elapseUpsideDownTime = _carTransform->Up().y < -0.5f ? _elapseUpsideDownTime + Time::Delta() : 0;
    if (_elapseUpsideDownTime >= UPSIDE_DOWN_TIME) Lose("Upside down", helpful::LossCause::UpsideDown);
}

void CarFailChecker::CheckStuck() {
    constexpr float LeastMovement = 0.25f;
    const Vector3 position = _carTransform->Position();
    if (_lastPosition == Vector3::Zero) _lastPosition = position;
    // The reference point stays put during small moves, so slow creeping adds up: three steps of
    // 0.1 in one direction make 0.3 and restart the time.
    if (Distance(_lastPosition, position) >= LeastMovement) {
        _elapseStuckTime = 0;
        _lastPosition = position;
        return;
    }
    _elapseStuckTime += Time::Delta();
    if (_elapseStuckTime >= STUCK_TIME && IsBesideScenery()) Lose("Stuck", helpful::LossCause::Stuck);
}

std::optional<helpful::LossCause> CarFailChecker::Failure(const Road* road) const {
    if (_riderFell) return helpful::LossCause::RiderFell;
    // Any time upside down is enough here, without waiting for UPSIDE_DOWN_TIME.
    if (_elapseUpsideDownTime > 0) return helpful::LossCause::UpsideDown;
    if (IsHeldUp() || (road && IsCrawling(*road))) return helpful::LossCause::Stuck;
    return std::nullopt;
}

bool CarFailChecker::IsBesideScenery() const {
    // A contact sets the count to 0 and the next PhysicsStep raises it to 1 before the checks run,
    // so 1 still means a touch since the step before.
    if (_stepsSinceContact <= 1) return true;
    constexpr float Reach = 4;
    const Vector3 origin = _carTransform->Position() + Vector3::Up * 0.5f;
    for (const Vector3 side : {Vector3::Forward, Vector3::Back, Vector3::Right, Vector3::Left}) {
        // The sides turn with the vehicle, so the rays tilt when it does.
        if (Physics::Raycast(origin, _carTransform->TransformDirection(side), Reach, {StaticLayerMask})) return true;
    }
    return false;
}

}  // namespace Game
