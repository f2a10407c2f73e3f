#pragma once

#include "engine/render/LineRenderer.h"
#include "foundation/names/Names.h"
#include "utils/sensing/ColliderChecker.h"
#include "utils/sensing/Raycaster.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Casts every few frames, or physics steps, reports the nearest collider that passes its filter, and shows the beam up
/// to there.
class Laser : public engine::Component {
public:
    ENGINE_NESTED_ENUM(LaserTypes, LineRenderer);

    engine::WiredEvent<engine::Ref<engine::Collider>> OnLaserImpact;

    Utils::Raycaster& Raycaster() { return _raycaster; }
    /// One cast and report.
    void StartLaser();

    static void Describe(engine::Type<Laser>& type);

protected:
    void Created() override;
    void FrameStep() override;
    void PhysicsStep() override;

private:
    void Tick();
    std::optional<engine::RaycastHit> FindImpact();

    LaserTypes _laserType = LaserTypes::LineRenderer;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    Utils::Raycaster _raycaster;
    ColliderChecker _colliderChecker;
    int _framesToPass = 0;  ///< between two casts
    /// Each frame, or each physics step where what it finds decides on the run, on the same step at every frame rate.
    helpful::UpdateType _updateType = helpful::UpdateType::PerFrame;

    int _framesPassed = 0;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
