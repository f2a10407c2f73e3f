#include "engine/physics/PhysicsSettings.h"

namespace engine {

std::string PhysicsSettings::Validate() const {
    for (const auto& [name, ignored] : Ignore) {
        if (!Layers::Find(name)) return fmt::format("unknown layer '{}'", name);
    }
    return Gravity.IsFinite() ? "" : "Gravity must be finite";
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Field("Gravity", &PhysicsSettings::Gravity);
    type.Field("Ignore", &PhysicsSettings::Ignore);
}

ENGINE_REGISTER(PhysicsSettings);

}  // namespace engine
