#pragma once

#include <vector>

#include "engine/core/Owner.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine {

class Collider;
class Joint;
class RigidBody;
class WheelCollider;

/// Keeps the scene and the simulation in step. It serves the physics components; others use `Physics`.
class PhysicsSystem : public Lifeline {
public:
    PhysicsSystem();

    /// The simulation, with all changes to the scene taken in.
    simulation::Simulation& Current() {
        if (!_staleBodies.empty() || !_staleColliders.empty()) TakeInChanges();
        return _simulation;
    }

private:
    friend class Collider;
    friend class Joint;
    friend class RigidBody;
    friend class WheelCollider;

    void LoadSettings();
    void TakeInChanges();
    /// Names what has reached beyond the world's edge.
    void ReportStrays();
    /// Says once what pairs the simulation had no room for.
    void ReportCrowding();
    void Step();
    void ShowPoses(float fraction);
    void SortParentsFirst();
    void Report();
    void BreakJoints();

    simulation::Simulation _simulation;
    bool _hasReportedCrowding = false;
    std::vector<RigidBody*> _bodies;
    std::vector<WheelCollider*> _wheels;
    std::vector<Joint*> _joints;
    std::vector<RigidBody*> _staleBodies;
    std::vector<Collider*> _staleColliders;
    bool _isSorted = true;
};

}  // namespace engine
