#pragma once

#include "vehicle/ai/AIPath.h"
#include "vehicle/ai/BaseAIControl.h"

namespace Rudvane {

/// A computer driver that knows how far along a path it has come. Its progress never goes back.
class PositioningAIControl : public BaseAIControl {
public:
    using RoutePoint = Rudvane::AIPath::RoutePoint;

    engine::Ref<Rudvane::AIPath> AIPath;  ///< none takes the scene's first
    RoutePoint TargetPoint;               ///< ahead, to steer at
    RoutePoint TurnPredictionPoint;       ///< further ahead, to judge the coming bend by

    float ProgressDistance() const { return _progressDistance; }  ///< m; goes on growing round a loop
    const RoutePoint& ProgressPoint() const { return _progressPoint; }
    bool Finished() const { return AIPath && !AIPath->LoopedPath && _progressDistance >= AIPath->Length(); }

    bool YieldsToPlayer() const override { return false; }

    static void Describe(engine::Type<PositioningAIControl>& type);

protected:
    /// Switches the driver off when it lacks a path or a configuration.
    void Started() override;
    void PhysicsStep() override;

    /// Moves `TargetPoint` and `TurnPredictionPoint` on.
    void LookAhead();
    void DrawLookAhead() const;

    float SpeedLimit = 0;  ///< m/s, at the progress point

private:
    void GiveUp(const char* reason);
    float NearestDistance() const;
    void SetProgress(float distance);

    float _progressDistance = 0;
    RoutePoint _progressPoint;
};

}  // namespace Rudvane
