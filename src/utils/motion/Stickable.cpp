/*
 * Joins bodies that collide with this object to its own body by fixed joints, until Unstick lets
 * them all go. A collision has to pass the limit, the collider check and the two lists of bodies
 * before a joint is made. _stickedRigidbodies and _fixedJoints grow and are emptied together,
 * while _released and _releaseStep remember the latest batch let go.
 */
#include "utils/motion/Stickable.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void Stickable::Describe(Type<Stickable>& type) {
    type.Field("_colliderChecker", &Stickable::_colliderChecker);
    type.Field("_rigidbody", &Stickable::_rigidbody);
    type.Field("_maxConnectionsCount", &Stickable::_maxConnectionsCount, ranges::Counts);
    type.Field("_breakForce", &Stickable::_breakForce, ranges::Forces);
    type.Field("_breakTorque", &Stickable::_breakTorque, ranges::Forces);
    type.Field("_massScale", &Stickable::_massScale, ranges::Factors);
    type.Field("_connectedMassScale", &Stickable::_connectedMassScale, ranges::Factors);
    type.Field("_enableCollisions", &Stickable::_enableCollisions);
    type.Field("_enablePreprocessing", &Stickable::_enablePreprocessing);
    type.Operation("Unstick", &Stickable::Unstick);
}
ENGINE_REGISTER(Stickable);

void Stickable::CollisionEntered(const Collision& collision) {
    // Bodies whose joint has broken still count here until Unstick empties the list.
    if (std::ssize(_stickedRigidbodies) >= _maxConnectionsCount.Value()) return;
    if (!_colliderChecker.IsColliderPassed(*collision.Other, &GetTransform())) return;
    if (!collision.OtherBody || std::ranges::count(_stickedRigidbodies, collision.OtherBody) > 0) return;
    // The contact that a joint kept off begins anew when it goes, which must not glue the body straight back.
    constexpr int StepsToFindContact = 2;
    // Released at step 100, a body is refused up to and including step 102 and can stick again
    // from 103.
    if (Time::StepCount() <= _releaseStep + StepsToFindContact &&
        std::ranges::count(_released, collision.OtherBody) > 0)
        return;

    _stickedRigidbodies.push_back(collision.OtherBody);
    // The joint sits on the other body's object, so MassScale concerns that body and
    // ConnectedMassScale this one.
    _fixedJoints.push_back(collision.OtherBody->GetSceneObject().Add<FixedJoint>([this](FixedJoint& joint) {
        joint.SetConnectedBody(_rigidbody);
        joint.BreakForce = _breakForce;
        joint.BreakTorque = _breakTorque;
        joint.MassScale = _massScale;
        joint.ConnectedMassScale = _connectedMassScale;
        joint.EnableCollision = _enableCollisions;
        joint.IsExact = _enablePreprocessing;
    }));
}

void Stickable::Unstick() {
    for (auto joint = _fixedJoints.rbegin(); joint != _fixedJoints.rend(); ++joint) {
        if (!*joint) continue;
        (*joint)->SetEnabled(false);
        (*joint)->Destroy();
    }
    _fixedJoints.clear();
    _released = std::exchange(_stickedRigidbodies, {});
    _releaseStep = Time::StepCount();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
