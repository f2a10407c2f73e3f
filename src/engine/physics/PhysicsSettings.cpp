#include "engine/physics/PhysicsSettings.h"

namespace engine {

std::string PhysicsSettings::Validate() const {
    for (const auto& [name, ignored] : Ignore) {
        if (!Layers::Find(name)) return fmt::format("unknown layer '{}'", name);
    }
    return Gravity.IsFinite() ? "" : "Gravity must be finite";
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    // In m/s², up to a hundred times the Earth's.
    type.Field("Gravity", &PhysicsSettings::Gravity, {-1000, 1000});
    type.Field("Ignore", &PhysicsSettings::Ignore);
}

ENGINE_REGISTER(PhysicsSettings);

}  // namespace engine
