#pragma once

#include "engine/Core.h"

namespace engine {
class WorldText;
}

namespace Rudvane {

/// A text in the world that fades away for good when something passes its trigger.
class DisappearingText : public engine::Component {
public:
    ENGINE_NESTED_ENUM(DisappearAction, OnEnter, OnExit);

    engine::Ref<engine::WorldText> Text;
    float DisappearTime = 3;  ///< s
    DisappearAction Action = DisappearAction::OnEnter;

    static void Describe(engine::Type<DisappearingText>& type);

protected:
    void TriggerEntered(engine::Collider&) override { FadeOn(DisappearAction::OnEnter); }
    void TriggerExited(engine::Collider&) override { FadeOn(DisappearAction::OnExit); }

private:
    void FadeOn(DisappearAction action);
    engine::Routine Fade();

    engine::RoutineHandle DisappearRoutine;
};

}  // namespace Rudvane
