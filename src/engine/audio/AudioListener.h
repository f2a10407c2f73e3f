#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears. Of several, the one enabled last hears, and hands back to the one before when it goes.
/// The listener's volume and pause are on AudioSystem, since they outlast any one listener.
class AudioListener : public Component {
protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
