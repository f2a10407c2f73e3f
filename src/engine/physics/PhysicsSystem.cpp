/*
 * Runs the simulation from the engine's phases and carries poses between it and the scene.
 * Components put themselves on the lists here, and those changed by the scene wait on the stale
 * lists until a query, a step or a showing of poses takes them in. Each step prepares wheels and
 * joints, simulates and writes the poses back; contacts and broken joints are reported in a later
 * phase, when listeners may change the scene.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Phase.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

constexpr std::string_view SettingsPath = "physics";

int Depth(const RigidBody* body) {
    int depth = 0;
    for (Ref<Transform> above = body->GetTransform().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsSystem::PhysicsSystem() : _simulation(LoadBudget::MostPairs) {
    // Puts the transforms at the full pose of the last step, replacing the in-between poses that
    // the interpolation phase has shown.
    OnPhase(Phase::StepBegin).Add({this, [this] { ShowPoses(1); }});
    OnPhase(Phase::Simulation).Add({this, &PhysicsSystem::Step});
    OnPhase(Phase::Contacts).Add({this, &PhysicsSystem::Report});
    OnPhase(Phase::Interpolation).Add({this, [this] { ShowPoses(Time::StepFraction()); }});
    LoadSettings();
}

void PhysicsSystem::LoadSettings() {
    const auto settings = Content::Exists(SettingsPath) ? Content::Load<PhysicsSettings>(SettingsPath) : nullptr;
    if (!settings) return;

    _simulation.Gravity = settings->Gravity;
    for (const auto& [name, ignored] : settings->Ignore) {
        // Calling value() on an unknown name throws; PhysicsSettings::Validate turns such names
        // down.
        const int layer = Layers::Find(name).value();
        for (int other = 0; other < Layers::Count; ++other) {
            // Pairs are only ever switched off here, so a pair that the file does not name keeps
            // the simulation's default.
            if (ignored.Contains(other)) _simulation.Rules.SetLayersMeet(layer, other, false);
        }
    }
}

void PhysicsSystem::TakeInChanges() {
    for (RigidBody* body : _staleBodies) body->ReadTransform();
    _staleBodies.clear();
    // A collider may log, and whoever hears the log may change the scene.
    while (!_staleColliders.empty()) {
        Collider* collider = _staleColliders.back();
        // Taken off before Refresh runs, because a collider that goes stale meanwhile is added at
        // the back, and popping afterwards would lose that one instead.
        _staleColliders.pop_back();
        collider->Refresh();
    }
    ReportStrays();
}

void PhysicsSystem::ReportStrays() {
    constexpr float Kilometre = 1000;
    // Taking a shape also removes it from the strays, so the loop ends and each is named once.
    while (const simulation::Shape* shape = _simulation.TakeStrayShape()) {
        Log::Error("{} on '{}' reaches beyond {} km from the origin, and takes no part in physics until it is back",
                   shape->Owner->GetType().Name(), shape->Owner->ObjectName(), simulation::WorldLimit / Kilometre);
    }
    while (const simulation::Body* body = _simulation.TakeStrayBody()) {
        Log::Error("RigidBody on '{}' would go beyond {} km from the origin, and is stopped", body->Owner->ObjectName(),
                   simulation::WorldLimit / Kilometre);
    }
}

void PhysicsSystem::Step() {
    // Called for its effect alone: changes made since the last query must reach the simulation
    // before it steps.
    Current();
    // The wheel lists are emptied before any wheel is prepared, so nothing of the last step is
    // carried into this one.
    for (RigidBody* body : _bodies) body->_body->Wheels.clear();
    for (WheelCollider* wheel : _wheels) wheel->Prepare();
    for (Joint* joint : _joints) joint->Prepare();
    _simulation.Step(Time::PhysicsStep());
    ReportCrowding();
    ReportStrays();
    ShowPoses(1);
}

void PhysicsSystem::ReportCrowding() {
    const auto& [shapes, first] = _simulation.Crowded();
    // The flag is set only when a step was crowded, because the test for 0 comes first. The
    // warning thus appears at the first crowded step and never again from this system.
    if (shapes == 0 || std::exchange(_hasReportedCrowding, true)) return;
    const std::string named =
        first && first->Owner
            ? fmt::format(", the first a {} on '{}',", first->Owner->GetType().Name(), first->Owner->ObjectName())
            : "";
    Log::Warning(
        "Physics keeps at most {} pairs of colliders that are near each other, half of them between bodies, and looks "
        "for so many in a step: {} moving colliders{} were left out of some of theirs in step {}, and are left out "
        "while it stays this crowded",
        LoadBudget::MostPairs, shapes, named, Time::StepCount());
}

void PhysicsSystem::ShowPoses(float fraction) {
    // Changes that the scene made to a transform are read before poses are written, or the writing
    // below would undo them.
    for (RigidBody* body : _staleBodies) body->ReadTransform();
    _staleBodies.clear();
    SortParentsFirst();
    for (RigidBody* body : _bodies) body->WriteTransform(fraction);
}

/// Moving a body's transform drags along the bodies below it, which then have to be put back.
void PhysicsSystem::SortParentsFirst() {
    if (std::exchange(_isSorted, true)) return;
    // Sorts by the number of ancestors: a root has depth 0, its child 1, so the child's pose is
    // written after its parent has moved it. Bodies of equal depth keep their order.
    std::stable_sort(_bodies.begin(), _bodies.end(), [](auto* one, auto* other) { return Depth(one) < Depth(other); });
}

void PhysicsSystem::Report() {
    for (const simulation::ContactEvent& event : _simulation.Events()) ContactDispatcher::Dispatch(event);
    BreakJoints();
}

void PhysicsSystem::BreakJoints() {
    const auto isOverloaded = [](const Joint* joint) {
        // The load must exceed the limit: a joint with a BreakForce of 500 holds at 500. The
        // default, Infinity, is never exceeded.
        return joint->_link->Force > joint->BreakForce || joint->_link->Torque > joint->BreakTorque;
    };
    // Each notice may change the list.
    while (true) {
        // Searches from the start each time, since a listener may have added or removed joints and
        // left any iterator invalid.
        const auto next = std::find_if(_joints.begin(), _joints.end(), isOverloaded);
        if (next == _joints.end()) return;
        Joint& joint = **next;
        // Read before the joint is disabled, which takes its link out of the simulation.
        const float force = joint._link->Force;
        // Disabling takes the joint off the list at once, through Joint::Disabled. Without that,
        // the search would find the same joint forever.
        joint.SetEnabled(false);
        joint.Destroy();
        // Comes last, so that a listener finds the joint already disabled and its bodies free.
        ContactDispatcher::DispatchBreak(joint.GetSceneObject(), force);
    }
}

}  // namespace engine
