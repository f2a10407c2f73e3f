#include "game/levels/CountdownController.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"

namespace Game {

using namespace engine;

namespace {

constexpr double Rounding = 1e-6;  // s

/// Lasts until the physics steps have reached `moment` of game time: the step that reaches it is the last one before
/// it, and what it sets meets the next step, which begins there, at every frame rate.
Routine ReachInSteps(double moment) {
    while (Time::Now() + Rounding < moment) co_await NextPhysicsStep();
}

}  // namespace

void CountdownController::Describe(Type<CountdownController>& type) {
    type.Field("CountdownText", &CountdownController::CountdownText);
    type.Field("OnCount", &CountdownController::OnCount);
    type.Field("OnGo", &CountdownController::OnGo);
}
ENGINE_REGISTER(CountdownController);

Routine CountdownController::CountDown() {
    constexpr double OpeningSeconds = 4.5;
    constexpr const char* Digits[] = {"3", "2", "1"};

    // The scene came in at the start of this frame, before its physics steps, and the opening counts from there: from
    // the end of the frame it would end up to a frame later at 30 fps than at 90.
    const double openingEnds = Time::UnscaledNow() - Time::UnscaledDelta() + OpeningSeconds;
    WaitUntil opening([openingEnds] { return Time::UnscaledNow() + Rounding >= openingEnds; });
    co_await opening;
    // The count goes by game time from the moment the opening ended, which this frame may have passed.
    const double scale = Time::UnscaledDelta() > 0 ? Time::Delta() / Time::UnscaledDelta() : Time::Scale();
    const double countFrom = Time::Now() - (Time::UnscaledNow() - openingEnds) * scale;

    CountdownText->GetSceneObject().SetActive(true);
    for (std::size_t count = 0; count < std::size(Digits); ++count) {
        Show(Digits[count], 0.9f);
        OnCount.Invoke();
        co_await ReachInSteps(countFrom + static_cast<double>(count + 1));
    }
    // Set after the step that reached "GO!": the vehicles go in the next one, which begins at it.
    _isCountdownFinished = true;
    CountdownText->SetColor(Color::Green);
    Show("GO!", 0);
    OnGo.Invoke();
    co_await WaitSeconds(1);
    CountdownText->GetSceneObject().SetActive(false);
}

void CountdownController::Show(const char* text, float growSeconds) {
    CountdownText->SetText(text);
    CountdownText->GetTransform().SetLocalScale(Vector3::Zero);
    Tweens::Scale(this, &CountdownText->GetTransform(), Vector3::One * 1.5f, growSeconds).SetEase(Ease::OutBounce);
}

}  // namespace Game
