#include "game/levels/CountdownController.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"

namespace Game {

using namespace engine;

void CountdownController::Describe(Type<CountdownController>& type) {
    type.Field("CountdownText", &CountdownController::CountdownText);
    type.Field("OnCount", &CountdownController::OnCount);
    type.Field("OnGo", &CountdownController::OnGo);
}
ENGINE_REGISTER(CountdownController);

namespace {

constexpr double Rounding = 1e-6;  // s

}  // namespace

bool CountdownController::IsCountdownFinished() const {
    return _isCountdownFinished || (_goAt && Time::Now() + Rounding >= *_goAt);
}

Routine CountdownController::CountDown() {
    constexpr float OpeningSeconds = 4.5f;
    constexpr const char* Digits[] = {"3", "2", "1"};

    const double openingEnds = Time::UnscaledNow() + OpeningSeconds;
    co_await WaitSeconds(OpeningSeconds, TimeBase::Unscaled);
    // The count goes by game time from the moment the opening ended, not from the frame that saw it end, so that
    // "GO!" lets the vehicles go on the same physics step at every frame rate.
    const double countFrom = Time::Now() - (Time::UnscaledNow() - openingEnds) * Time::Scale();
    _goAt = countFrom + std::size(Digits);
    CountdownText->GetSceneObject().SetActive(true);
    for (size_t digit = 0; digit < std::size(Digits); ++digit) {
        Show(Digits[digit], 0.9f);
        OnCount.Invoke();
        const double next = countFrom + double(digit + 1);
        WaitUntil nextDigit([next] { return Time::Now() + Rounding >= next; });
        co_await nextDigit;
    }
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
