#pragma once

#include "engine/core/CallbackList.h"

namespace engine {

/// The points of a frame at which the engine's own services work, in order. The comments say what runs between them.
enum class Phase {
    Input,      ///< devices are read, network answers delivered
    Actions,    ///< mapped input actions are raised
    Interface,  ///< pointers and navigation reach widgets, as they were drawn
    // For each physics step:
    StepBegin,  ///< bodies show their simulated pose again
    //   PhysicsStep hooks, physics-step streams
    Simulation,
    Contacts,
    //   routines waiting on a step
    Interpolation,  ///< bodies show their pose between the last two steps
    // FrameStep hooks, frame streams, routines waiting a frame, seconds or a condition
    Tweens,
    Animation,
    // LateFrameStep hooks, late streams
    Cameras,
    Effects,  ///< particles and trails
    Layout,
    Audio,
    Drawing,
    // end-of-frame streams and routines
    Loading,  ///< asset loads call back
    // destruction
    Commit,  ///< the frame's saved values become durable; also raised once after shutdown
    Count
};

/// A service joins the frame by adding itself here, usually in its constructor.
CallbackList<>& OnPhase(Phase phase);

}  // namespace engine
