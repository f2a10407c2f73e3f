/*
 * Casts a ray or other shape at intervals, reports the nearest accepted collider and stretches a
 * two-point line to it. The frame or physics hook drives Tick, which counts calls and runs
 * StartLaser when enough have passed. StartLaser can also be called directly, which leaves the
 * count alone.
 */
#include "utils/sensing/Laser.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void Laser::Describe(Type<Laser>& type) {
    type.Field("_laserType", &Laser::_laserType);
    type.Field("_lineRenderer", &Laser::_lineRenderer).Needed();
    type.Field("_raycaster", &Laser::_raycaster);
    type.Field("_colliderChecker", &Laser::_colliderChecker);
    type.Field("_framesToPass", &Laser::_framesToPass, engine::ranges::Frames);
    type.Field("_updateType", &Laser::_updateType);
    type.Field("OnLaserImpact", &Laser::OnLaserImpact);
    type.Operation("StartLaser", &Laser::StartLaser);
}
ENGINE_REGISTER(Laser);

void Laser::StartLaser() {
    const std::optional<RaycastHit> impact = FindImpact();
    if (impact) OnLaserImpact.Invoke(impact->Collider);
    if (_laserType != LaserTypes::LineRenderer) return;

    const Vector3 origin = _raycaster.Origin();
    // Without an impact the beam runs to the full reach of the cast.
    _lineRenderer->Points = {
        origin, impact ? impact->Point : origin + _raycaster.Direction() * _raycaster.MaxDistance().Value()};
}

void Laser::Created() {
    _lineRenderer->Points.resize(2);
}

void Laser::FrameStep() {
    if (_updateType != helpful::UpdateType::PerPhysicsStep) Tick();
}

void Laser::PhysicsStep() {
    if (_updateType == helpful::UpdateType::PerPhysicsStep) Tick();
}

void Laser::Tick() {
    // With 2 frames to pass, two calls return and the third casts, the very first time too. With 0
    // every call casts.
    if (_framesPassed++ < _framesToPass) return;
    _framesPassed = 0;
    StartLaser();
}

std::optional<RaycastHit> Laser::FindImpact() {
    const int count = _raycaster.Cast();
    // The buffer may be empty here, so its first entry must not be touched.
    if (count == 0) return std::nullopt;

    // When no hit passes, the search leaves the first one in place.
    RaycastHit& nearest = _raycaster.RaycastHits()[0];
    HelpersAndExtensions::GetNearestHit(_raycaster.RaycastHits(), _raycaster.Origin(), nearest, _colliderChecker,
                                        count);
    // The first hit may still be there unfiltered, or be an empty one from a fan's miss, so it is
    // checked again.
    const bool isAccepted = nearest.Collider && _colliderChecker.IsColliderPassed(*nearest.Collider, nullptr);
    return isAccepted ? std::optional(nearest) : std::nullopt;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
