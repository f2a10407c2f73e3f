#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"

namespace engine {

class SixAxisJoint;

/// How a ragdoll behaves while physics moves it.
class RagdollConfig : public Asset {
public:
    float Strength = 0;  ///< 1/s²: how hard the muscles pull towards the animation; 0 is limp, 200 firm
    float Damping = 4;   ///< 1/s: how sluggish the joints are
    float Drag = 0;
    float AngularDrag = 0.5f;
    float Friction = 0.6f;

    static void Describe(Type<RagdollConfig>& type);
};

/// Hands a jointed figure over to physics. Below its own object it makes one object for each muscle: a capsule with a
/// body, jointed to the muscle of the nearest bone above. The figure's bones may be anywhere in the scene.
class Ragdoll : public Component {
public:
    /// While `Animated`, the muscles are switched off. While `Active`, the bones follow them.
    ENGINE_NESTED_ENUM(Mode, Animated, Active);

    /// One limb.
    struct Muscle {
        Ref<Transform> Bone;
        Vector3 Tip{0, 0.3f, 0};  ///< the limb's far end, local to the bone
        float Radius = 0.08f;     ///< m
        float Mass = 5;           ///< kg
        float Swing = 50;         ///< degrees that it bends to any side
        float Twist = 20;         ///< degrees that it turns about its length

        static void Describe(Type<Muscle>& type);
    };

    std::vector<Muscle> Muscles;  ///< a bone comes after those above it
    Ref<RagdollConfig> Config;    ///< optional
    float Lift = 0;  ///< the share of the speed that its carrier has just lost with which it is thrown upward

    /// The muscles start in the bones' pose, at the speed of the body that carried the ragdoll when it started.
    void SetMode(Mode mode);
    void Apply(Ref<RagdollConfig> config);

    /// In the order of `Muscles`.
    std::vector<Ref<SceneObject>> MuscleObjects() const;

    std::string Validate() const override;
    static void Describe(Type<Ragdoll>& type);

protected:
    void Created() override;
    void Started() override;
    void PhysicsStep() override;
    void LateFrameStep() override;

private:
    struct Limb {
        Muscle Settings;
        Ref<RigidBody> Body;
        Ref<SixAxisJoint> Joint;  ///< none for a root
        int Parent = -1;
        Quaternion Aim;       ///< from the bone's axes to the limb's, whose y runs to the tip
        Quaternion Zero;      ///< against the parent limb, when the ragdoll became active
        Quaternion Animated;  ///< the bone's local rotation as the animation last left it
        Quaternion Shown;     ///< the bone's local rotation as the ragdoll last left it
    };

    Limb MakeLimb(const Muscle& muscle);
    void Release();
    Quaternion BendOf(const Limb& limb) const;
    /// Lifts and slows the limbs that lie in water.
    void Float();
    void FollowAnimation();
    void PoseBones();

    Mode _mode = Mode::Animated;
    std::vector<Limb> _limbs;
    Ref<RigidBody> _carrier;
    Vector3 _carriedVelocity;
};

}  // namespace engine
