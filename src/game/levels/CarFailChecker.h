#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <ranges>

#include "engine/Core.h"
#include "foundation/events/LossReport.h"

namespace engine {
class Road;
}

namespace Rudvane {
class VehicleController;
}

namespace Game {

/// Loses the run when its vehicle lies upside down, or stands against scenery, for too long. It watches from the first
/// input until the run ends. Scenery is beside the vehicle when one of the four rays out of its sides finds it, or
/// when the vehicle's body rests on it: on the blunt end of a barrier that the rays pass by, or on its belly over the
/// road's edge with its wheels in the air.
class CarFailChecker : public engine::Component {
public:
    static constexpr float UPSIDE_DOWN_TIME = 5;  ///< s
    static constexpr float STUCK_TIME = 5;        ///< s
    /// A vehicle that has stayed this close to one spot for this long has stopped racing, whether it stands, rocks or
    /// slides back down a bank: less than a metre a second, where a rival counts itself stuck too.
    static constexpr float HELD_UP_TIME = 2;      ///< s
    static constexpr float HELD_UP_DISTANCE = 2;  ///< m
    /// One that has gained less than this along its road for this long, beside scenery, is held up as well: it
    /// crawls along a barrier, or grinds up a climb on a worn engine: off its spot, and still out of the race.
    static constexpr float CRAWL_TIME = 3;   ///< s
    static constexpr float CRAWL_SPEED = 3;  ///< m/s along the road

    engine::LayerMask StaticLayerMask;  ///< what a vehicle can be stuck against

    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }
    /// What was wrong with its vehicle when the run ended otherwise, as when a rival came in: its rider had fallen
    /// off, it lay on its roof, or it had been held up (against a barrier, on its side, or away from any scenery, where
    /// the stuck check loses no run) however short of the time that loses a run; given the road it races on, also when
    /// it made no headway along it beside scenery. None for a vehicle that goes, and for one that was never driven.
    std::optional<Tavrolin::Scripts::DataAssets::Constants::LossCause> Failure(
        const engine::Road* road = nullptr) const;

    static void Describe(engine::Type<CarFailChecker>& type);

protected:
    void Created() override;
    /// In the physics steps, where the vehicle is, so that a run is lost on the same step at every frame rate.
    void PhysicsStep() override;

private:
    void OnPlayerLose(bool) { Deactivate(); }
    void OnFall();
    void CheckUpsideDown();
    void CheckStuck();
    bool IsBesideScenery() const;
    void OnContact(Rudvane::VehicleController& vehicle, const engine::Collision& collision);
    void Track();
    bool IsHeldUp() const;
    bool IsCrawling(const engine::Road& road) const;

    engine::Ref<engine::Transform> _carTransform;
    /// Physics steps begun since the vehicle's body last touched scenery: its wheels never do. The contacts of a step
    /// come after the step's own call.
    int _stepsSinceContact = std::numeric_limits<int>::max();
    bool _isActive = false;
    float _elapseUpsideDownTime = 0;
    float _elapseStuckTime = 0;
    engine::Vector3 _lastPosition;  ///< where the present standstill began; zero for nowhere yet
    bool _riderFell = false;

    struct Sample {
        float Time;  ///< s watched
        engine::Vector3 Position;
    };
    /// The samples from the last one taken at least `seconds` ago; none while the watch is younger than that.
    std::ranges::subrange<std::deque<Sample>::const_iterator> Since(float seconds) const;

    float _watchedTime = 0;
    std::deque<Sample> _track;  ///< oldest first, reaching just past the longer of the two watches back
};

}  // namespace Game
