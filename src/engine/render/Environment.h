#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives the scene its atmosphere. Of several that are enabled, the newest counts.
class Environment : public Component, public Atmosphere {
public:
    /// What is drawn now; a clear day if the scene has no environment.
    static Atmosphere& Current();

    static void Describe(Type<Environment>& type);

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
