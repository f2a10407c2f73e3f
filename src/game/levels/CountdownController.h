#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
}

namespace Game {

/// Counts "3", "2", "1", "GO!" after the opening seconds of a scene. The opening goes by unscaled time; the count goes
/// by game time as the physics steps reach it, so that the vehicles go on the same step at every frame rate.
class CountdownController : public engine::Component {
public:
    engine::Ref<engine::Text> CountdownText;
    engine::WiredEvent<> OnCount;  ///< with each digit
    engine::WiredEvent<> OnGo;

    /// Set after the physics step that reached "GO!", and so true for the steps from that moment on.
    bool IsCountdownFinished() const { return _isCountdownFinished; }
    void SetIsCountdownFinished(bool finished) { _isCountdownFinished = finished; }

    static void Describe(engine::Type<CountdownController>& type);

protected:
    void Started() override { StartRoutine(CountDown()); }

private:
    engine::Routine CountDown();
    void Show(const char* text, float growSeconds);

    bool _isCountdownFinished = false;
};

}  // namespace Game
