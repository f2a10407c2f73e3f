#pragma once

#include "engine/Core.h"
#include "engine/physics/ForceMode.h"
#include "foundation/timers/TimersController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// One hit. Once a target has taken it, it holds the value and the force that were really applied.
struct DamageInfo {
    float DamageValue = 0;  ///< a negative hit is ignored
    engine::Vector3 DamageForce;
    engine::ForceMode DamageForceMode = engine::ForceMode::Force;
    engine::Vector3 DamagePosition;            ///< in the world
    std::optional<TimerInfo> DamageDuration;   ///< the hit repeats in every frame for this long
    engine::Ref<engine::SceneObject> Damager;  ///< its tags choose the target's overrides
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables;
}
