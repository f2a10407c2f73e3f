#pragma once

#include "engine/Core.h"

namespace Game {

/// Shows a "new" badge until it has been dismissed once.
class NewIndicatorController : public engine::Component {
public:
    std::string SaveKey;
    engine::Ref<engine::SceneObject> Indicator;

    /// Does nothing once the badge is hidden.
    void SetIndicatorActive(bool active);

    static void Describe(engine::Type<NewIndicatorController>& type);

protected:
    void Enabled() override;
};

}  // namespace Game
