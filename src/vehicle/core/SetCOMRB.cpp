/*
 * Hands ComPos to the rigid body once, at the start, so a later change moves only the drawn sphere
 * and not the body's balance. Without a body it logs an error and destroys itself.
 */
#include "vehicle/core/SetCOMRB.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/DebugDraw.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(SetCOMRB);

void SetCOMRB::Describe(engine::Type<SetCOMRB>& type) {
    type.Field("ComPos", &SetCOMRB::ComPos, ranges::Offsets);
    type.Operation("DrawGizmos", &SetCOMRB::DrawGizmos);
}

void SetCOMRB::Started() {
    if (const Ref<RigidBody> body = Find<RigidBody>()) return body->SetCenterOfMass(ComPos);
    Log::Error("[{}.SetCOMRB] Without Rigidbody", ObjectName());
    Destroy();
}

void SetCOMRB::DrawGizmos() const {
    DebugDraw::Sphere(GetTransform().TransformPoint(ComPos), 0.3f, Color::Green);
}

}  // namespace Rudvane
