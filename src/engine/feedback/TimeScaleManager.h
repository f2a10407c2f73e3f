#pragma once

#include <optional>
#include <vector>

#include "engine/core/Owner.h"

namespace engine {

/// Slow motion and pauses, through `Service<TimeScaleManager>()`. The latest request rules.
class TimeScaleManager {
public:
    TimeScaleManager();

    /// Runs at `scale` for some unscaled seconds, then falls back at once to exactly the scale that ruled before.
    /// With a `blendSpeed` it eases in, closing that share of the gap per second; 0 jumps.
    void SetFor(float scale, float seconds, float blendSpeed = 0);
    /// An endless request. It ends all earlier ones.
    void Set(float scale, float blendSpeed = 0);
    /// Drops every request and goes back to scale 1.
    void Reset() { Set(1); }
    /// Whether the present scale is going to end by itself.
    bool HasTimedRequest() const { return _requests.size() > 1; }

    /// The physics step, in seconds, that is put back whenever time returns to scale 1.
    void SetNormalPhysicsStep(float seconds) { _normalPhysicsStep = seconds; }

private:
    struct Request {
        float Scale = 1;
        float BlendSpeed = 0;
        double EndTime = 0;  ///< unscaled
    };

    void Push(Request request);
    void Advance();
    void Apply(float scale) const;

    std::vector<Request> _requests;  ///< the first is endless and the last rules; empty while the scale is at rest
    std::optional<float> _normalPhysicsStep;
    Lifeline _lifeline;
};

}  // namespace engine
