/*
 * Plays one level from launch to finish, loss or timeout and measures the drive. PlayTrial starts
 * the engine and hands over to a Trial, which unlocks and selects the level, waits for its start,
 * takes the vehicle and hands it to the autopilot or a held key. Game events set flags that the
 * stepping loop reads. Failures are thrown as phrases without a subject, such as "has no course",
 * so whoever catches them has to name the level.
 */
#include "playtest/levels/LevelTrial.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/OffscreenDisplay.h"
#include "engine/road/Road.h"
#include "foundation/events/EventController.h"
#include "game/garage/CarDataHolder.h"
#include "game/levels/GameInfo.h"
#include "game/levels/ReviveController.h"
#include "game/levels/VehicleSpawner.h"
#include "kit/levels/LevelItemHelper.h"
#include "playtest/Json.h"
#include "playtest/driving/Autopilot.h"
#include "playtest/levels/Catalogue.h"
#include "vehicle/core/CarController.h"

namespace playtest {
namespace {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;

constexpr double StartPatience = 20;   // s
constexpr double DrivePatience = 150;  // s

class Trial : public Lifeline {
public:
    Trial(Run& run, const TrialOptions& options, int id, std::optional<int> revivePoint)
        : _run(run), _options(options), _result{.Id = id, .RevivePoint = revivePoint} {
        EventController::AddListener(DefaultEventMessage::OnGameStart, this, &Trial::OnStart);
        EventController::AddListener(DefaultEventMessage::OnGameFinish, this, &Trial::OnFinish);
        EventController::AddListener(DefaultEventMessage::OnPlayerLose, this, &Trial::OnLoss);
    }

    TrialResult Play() {
        ReachLevel();
        Await([this] { return _started; }, "does not start");
        TakeVehicle();
        _run.Wait(1);
        Shoot();
        // Taken while the vehicle may still be held, so that the throttle is already on when it is
        // released.
        TakeControls();
        Await([this] { return !_car->RB()->IsKinematic(); }, "never releases the vehicle");
        Drive();
        return _result;
    }

private:
    void OnStart() { _started = true; }
    void OnFinish() { End(true); }
    void OnLoss(bool) { End(false); }
    void End(bool finished) {
        // The first event decides. A loss reported after the finish changes nothing.
        if (!std::exchange(_ended, true)) _result.Finished = finished;
    }

    void Await(const std::function<bool()>& condition, std::string_view failure) {
        if (!_run.WaitUntil(condition, StartPatience)) throw std::runtime_error(std::string(failure));
    }

    void ReachLevel() const {
        // For level 3 this completes levels 0, 1 and 2.
        for (int earlier = 0; earlier < _result.Id; ++earlier) helpful::LevelItemHelper::LevelCompleted(earlier);
        catalogue::Game()->SelectLevel(_result.Id);
        catalogue::Choose(catalogue::KindOfLevel(_result.Id), _options.Vehicle, _options.UpgradeLevel);
    }

    void TakeVehicle() {
        const auto reviver = FindInScene<Game::ReviveController>();
        if (!reviver) throw std::runtime_error("has no course");
        _result.RevivePoints = static_cast<int>(reviver->RevivePoint.size());
        // Has to come before the car is read from the spawner below, so that the trial follows the
        // vehicle just spawned. A revive point beyond the list throws.
        if (_result.RevivePoint) reviver->Spawner->SpawnVehicle(*reviver->RevivePoint.at(*_result.RevivePoint));

        const Data::VehicleType kind = reviver->Spawner->SpawnData->Data->Type;
        if (kind != catalogue::KindOfLevel(_result.Id))
            throw std::runtime_error("is listed for the other vehicle kind");
        _result.VehicleKind = EnumName(kind);
        _car = reviver->Spawner->CarController;
        _road = reviver->FindInParents<Road>();
    }

    void TakeControls() const {
        // Pressed once and never released here; the vehicle then drives without any steering.
        if (_options.ThrottleOnly) return Service<Input>().Feed().SetKey(Key::Up, true);
        Service<Autopilot>().SetEngaged(true);
    }

    void Drive() {
        // Running out of patience leaves Finished false, just like a loss.
        while (!_ended && _result.Seconds < DrivePatience) {
            const Vector3 before = _car->GetTransform().Position();
            _run.Step();
            _result.Seconds += Time::Delta();
            // The path actually travelled, flights and sideways moves included, unlike EndedAt,
            // which is measured along the road.
            _result.Metres += Distance(before, _car->GetTransform().Position());
            if (!_car->VehicleIsGrounded()) _result.AirSeconds += Time::Delta();
            _result.TopSpeed = std::max<double>(_result.TopSpeed, _car->CurrentSpeed());
            // Play has taken picture 0 already, so with an interval of 5 s the next ones follow at
            // 5 and 10 s, plus one at the end. Seconds only grow with game time.
            if (_ended || _result.Seconds >= _shots * _options.ShotInterval) Shoot();
        }
        _result.EndedAt = _road->DistanceAt(_car->GetTransform().Position());
    }

    void Shoot() {
        // Leaves before the count goes up, so without a folder _shots stays 0 and Drive calls this
        // every frame at no cost.
        if (_options.ShotFolder.empty() || _result.RevivePoint) return;
        // The second picture of level 7 is 007-01.png.
        const std::string file = fmt::format("{}/{:03}-{:02}.png", _options.ShotFolder, _result.Id, _shots++);
        Service<OffscreenDisplay>().Capture().SavePng(file);
    }

    Run& _run;
    const TrialOptions& _options;
    TrialResult _result;
    Ref<Rudvane::CarController> _car;
    Ref<Road> _road;
    bool _started = false;
    bool _ended = false;
    int _shots = 0;
};

}  // namespace

std::string TrialResult::ToJson() const {
    std::vector<json::Member> members{
        {"id", json::Number(Id)},
        {"vehicle", json::Text(VehicleKind)},
        {"finished", json::Bool(Finished)},
        {"seconds", json::Number(Seconds)},
        {"metres", json::Number(Metres)},
        {"air_seconds", json::Number(AirSeconds)},
        {"top_speed", json::Number(TopSpeed)},
    };
    // Optional members are left out rather than written as null, so readers must expect them to be
    // absent.
    if (RevivePoint) members.push_back({"revive_point", json::Number(*RevivePoint)});
    if (!Finished) members.push_back({"ended_at", json::Number(EndedAt)});
    return json::Object(members);
}

TrialResult PlayTrial(RunOptions runOptions, const TrialOptions& options, int id, std::optional<int> revivePoint) {
    // The options are a copy, so the caller's scene stays as it was.
    runOptions.Launch.Scene = "Level";
    Run run(runOptions);
    runOptions.Launch.Begin();
    run.Step();
    const TrialResult result = Trial(run, options, id, revivePoint).Play();
    // Logged errors fail the trial even if the level was finished, and its result is lost.
    if (!run.Finish()) throw std::runtime_error("logs errors");
    return result;
}

}  // namespace playtest
