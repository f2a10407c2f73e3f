#pragma once

#include "engine/Core.h"

namespace Rudvane {

/// A part that has come off a vehicle, such as a bonnet or a wheel. Once it has fallen out of the level it is put away,
/// until the vehicle takes it back with `TakeBack`. Left alone, it would fall for minutes, ever faster, until it
/// reached the world's edge.
class FallenPart : public engine::Component {
public:
    /// Marks the object as fallen from where it is now.
    static void Mark(engine::SceneObject& object);
    /// Brings it back if it was put away, and forgets that it fell.
    static void TakeBack(engine::SceneObject& object);

protected:
    void Started() override;
    void FrameStep() override;

private:
    float _floor = 0;  ///< m, below which it has left the level
};

}  // namespace Rudvane
