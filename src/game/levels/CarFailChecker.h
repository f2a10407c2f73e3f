#pragma once

#include <deque>
#include <optional>

#include "engine/Core.h"
#include "foundation/events/LossReport.h"

namespace Game {

/// Loses the run when its vehicle lies upside down, or stands against scenery, for too long. It watches from the first
/// input until the run ends.
class CarFailChecker : public engine::Component {
public:
    static constexpr float UPSIDE_DOWN_TIME = 5;  ///< s
    static constexpr float STUCK_TIME = 5;        ///< s
    /// A vehicle that has stayed this close to one spot for this long has stopped racing, whether it stands, rocks or
    /// slides back down a bank: less than a metre a second, where a rival counts itself stuck too.
    static constexpr float HELD_UP_TIME = 2;      ///< s
    static constexpr float HELD_UP_DISTANCE = 2;  ///< m

    engine::LayerMask StaticLayerMask;  ///< what a vehicle can be stuck against

    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }
    /// What was wrong with its vehicle when the run ended otherwise, as when a rival came in: its rider had fallen
    /// off, it lay on its roof, or it had been held up (against a barrier, on its side, or away from any scenery, where
    /// the stuck check loses no run) however short of the time that loses a run. None for a vehicle that goes, and for
    /// one that was never driven.
    std::optional<Tavrolin::Scripts::DataAssets::Constants::LossCause> Failure() const;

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
    void Track();
    bool IsHeldUp() const;

    engine::Ref<engine::Transform> _carTransform;
    bool _isActive = false;
    float _elapseUpsideDownTime = 0;
    float _elapseStuckTime = 0;
    engine::Vector3 _lastPosition;  ///< where the present standstill began; zero for nowhere yet
    bool _riderFell = false;

    struct Sample {
        float Time;  ///< s watched
        engine::Vector3 Position;
    };
    float _watchedTime = 0;
    std::deque<Sample> _track;  ///< oldest first, reaching just past `HELD_UP_TIME` back
};

}  // namespace Game
