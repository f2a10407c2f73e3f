#include "game/presentation/RefusedSceneNotice.h"

#include "engine/scene/Scenes.h"

namespace UI {

void RefusedSceneNotice::Describe(engine::Type<RefusedSceneNotice>& type) {
    type.Field("Notice", &RefusedSceneNotice::Notice).Needed();
    type.Field("Seconds", &RefusedSceneNotice::Seconds, engine::ValueRange{0.5f, 60});
}
ENGINE_REGISTER(RefusedSceneNotice);

void RefusedSceneNotice::Enabled() {
    engine::Scenes::Refused().Add({this, [this](const std::string&) {
                                       _left = Seconds;
                                       Notice->SetActive(true);
                                   }});
}

void RefusedSceneNotice::Disabled() {
    engine::Scenes::Refused().RemoveAll(this);
}

void RefusedSceneNotice::LateFrameStep() {
    if (_left <= 0) return;
    // Counted in play's own time, which a paused game or a slow motion does not hold up.
    _left -= engine::Time::UnscaledDelta();
    if (_left <= 0) Notice->SetActive(false);
}

}  // namespace UI
