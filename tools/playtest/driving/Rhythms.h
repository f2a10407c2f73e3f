#pragma once

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {
class RigidBody;
}

namespace playtest {

/// The motion of one obstacle as a player learns it: by watching until it repeats.
class Rhythm {
public:
    struct Pose {
        engine::Vector3 Position;
        engine::Quaternion Rotation;
    };

    explicit Rhythm(engine::Ref<engine::RigidBody> body) : _body(body) {}

    engine::Ref<engine::RigidBody> Body() const { return _body; }

    /// Call it once a frame.
    void Watch();
    /// Works out how long the motion takes to repeat, from what has been watched.
    void FindPeriod();
    /// What a pose will be to the obstacle in so many seconds, the pose given back is to the obstacle now.
    Pose SeenFromLater(Pose pose, float seconds) const;

private:
    float Mismatch(std::size_t period) const;

    engine::Ref<engine::RigidBody> _body;
    std::deque<Pose> _past;   ///< a frame apart, up to the present
    std::size_t _period = 1;  ///< frames
};

/// Adds the moving obstacles of the scene that are new, and drops those that are gone.
void FindRhythms(std::vector<Rhythm>& rhythms);

}  // namespace playtest
