#pragma once

#include "engine/Core.h"

namespace UI {

/// Shows its notice for as long as the game's progress cannot reach the disk, so that the player knows before it
/// matters.
class SaveNotice : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Notice;

    static void Describe(engine::Type<SaveNotice>& type);

protected:
    void LateFrameStep() override;
};

}  // namespace UI
