/*
 * Logs which component on which object refused what. It changes nothing itself; the caller must
 * drop the value.
 */
#include "engine/physics/Finite.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"

namespace engine {

void RefuseValue(const Component& component, std::string_view what) {
    Log::Error("{} on '{}' refused an invalid {}", component.GetType().Name(), component.ObjectName(), what);
}

}  // namespace engine
