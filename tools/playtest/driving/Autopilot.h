#pragma once

#include <optional>

#include "engine/core/Service.h"
#include "playtest/driving/Rhythms.h"
#include "playtest/driving/Route.h"

namespace Rudvane {
class CarController;
}

namespace playtest {

/// Drives the player's vehicle along the road with a virtual pad, and touches nothing else. Reach it as
/// `engine::Service<Autopilot>()`. It lets go while there is no vehicle or road, and while a dialog has the keys.
class Autopilot : public engine::Lifeline {
public:
    Autopilot();

    /// Plugs the pad in or pulls it out.
    void SetEngaged(bool engaged);

private:
    struct Controls {
        float Steer = 0;
        float Pitch = 0;
        float Throttle = 0;
        float Brake = 0;
    };

    void Step();
    bool LookAround();
    Controls Drive();
    float SteerTowardsLane(float progress) const;
    void WorkThePedals(float progress, Controls& controls) const;
    Controls LevelInAir() const;
    bool ShouldBackOut(const Controls& wanted);
    void Send(const Controls& controls) const;

    std::optional<int> _padId;
    engine::Ref<Rudvane::CarController> _car;
    Route _route;
    std::vector<Rhythm> _rhythms;
    std::vector<float> _speedLimits;  ///< for the route's points
    float _lane = 0;                  ///< m right of the middle
    double _nextLook = 0;
    engine::Vector3 _lookedFrom;
    float _stuckSeconds = 0;
    float _backingSeconds = 0;  ///< left of backing out
};

}  // namespace playtest
