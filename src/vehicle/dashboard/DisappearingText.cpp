/*
 * Fades a text in the world over DisappearTime after the chosen trigger event, then destroys the
 * text's object.
 */
#include "vehicle/dashboard/DisappearingText.h"

#include "engine/ui/WorldText.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(DisappearingText);

void DisappearingText::Describe(engine::Type<DisappearingText>& type) {
    type.Field("Text", &DisappearingText::Text);
    type.Field("DisappearTime", &DisappearingText::DisappearTime, ranges::Durations);
    type.Field("Action", &DisappearingText::Action);
}

void DisappearingText::FadeOn(DisappearAction action) {
    // A fade under way is not started again by a second event, and a text about to be destroyed is
    // left alone.
    if (action == Action && Text && !Text->IsDoomed() && DisappearRoutine.IsDone())
        DisappearRoutine = StartRoutine(Fade());
}

Routine DisappearingText::Fade() {
    // A DisappearTime of 0 skips the loop, and with it the division, and the text goes at once.
    for (float timer = DisappearTime; timer > 0;) {
        timer -= Time::Delta();
        Text->SetAlpha(Clamp01(timer / DisappearTime));
        co_await NextFrame();
    }
    Text->GetSceneObject().Destroy();
}

}  // namespace Rudvane
