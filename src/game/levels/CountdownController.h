#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
}

namespace Game {

/// Counts "3", "2", "1", "GO!" after the opening seconds of a scene.
class CountdownController : public engine::Component {
public:
    engine::Ref<engine::Text> CountdownText;
    engine::WiredEvent<> OnCount;  ///< with each digit
    engine::WiredEvent<> OnGo;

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
