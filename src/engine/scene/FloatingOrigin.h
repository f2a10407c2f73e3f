#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Moves the whole scene back whenever its target strays far from the origin, where positions would grow coarse enough
/// to see. Nothing shows of the move. Objects that are kept across loads stay where they are.
class FloatingOrigin : public Component {
public:
    std::string TargetTag;
    float Reach = 1000;  ///< m
    LayerMask Unmoved;   ///< layers of the top-level objects that have no place in the world
    /// Top-level objects that stay while their children move, or the children's local positions would grow instead.
    std::vector<Ref<Transform>> Anchors;

    static void Describe(Type<FloatingOrigin>& type);

protected:
    /// First in a step, bodies show their simulated pose, so they lose nothing by being moved.
    void PhysicsStep() override;

private:
    void Shift(Vector3 offset) const;

    Ref<SceneObject> _target;
};

}  // namespace engine
