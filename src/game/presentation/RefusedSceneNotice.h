#pragma once

#include "engine/Core.h"

namespace UI {

/// Shows its notice for a while when a scene that the player chose cannot be opened, since the player stays where
/// they were and would otherwise see nothing happen. The fault itself is in the log, with its file and line.
class RefusedSceneNotice : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Notice;
    float Seconds = 4;

    static void Describe(engine::Type<RefusedSceneNotice>& type);

protected:
    void Enabled() override;
    void Disabled() override;
    void LateFrameStep() override;

private:
    float _left = 0;
};

}  // namespace UI
