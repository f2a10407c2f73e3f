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

Routine CountdownController::CountDown() {
    constexpr float OpeningSeconds = 4.5f;
    constexpr const char* Digits[] = {"3", "2", "1"};

    co_await WaitSeconds(OpeningSeconds, TimeBase::Unscaled);
    CountdownText->GetSceneObject().SetActive(true);
    for (const char* digit : Digits) {
        Show(digit, 0.9f);
        OnCount.Invoke();
        co_await WaitSeconds(1);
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
