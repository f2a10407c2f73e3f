/*
 * Asks the key-value store each frame whether it is failing, and touches the notice only when its
 * state differs from the answer.
 */
#include "game/presentation/SaveNotice.h"

#include "engine/storage/KeyValueStore.h"

namespace UI {

void SaveNotice::Describe(engine::Type<SaveNotice>& type) {
    type.Field("Notice", &SaveNotice::Notice);
}
ENGINE_REGISTER(SaveNotice);

void SaveNotice::LateFrameStep() {
    const bool isFailing = engine::Service<engine::KeyValueStore>().IsFailing();
    if (Notice && Notice->IsActive() != isFailing) Notice->SetActive(isFailing);
}

}  // namespace UI
