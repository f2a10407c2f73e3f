#pragma once

#include <map>
#include <string>

#include "engine/Core.h"

namespace engine {

/// The state in which physics starts, read from the content file physics.yaml if there is one.
class PhysicsSettings : public Asset {
public:
    Vector3 Gravity{0, -9.81f, 0};            ///< m/s²
    std::map<std::string, LayerMask> Ignore;  ///< by layer name, the layers that it never meets

    std::string Validate() const override;
    static void Describe(Type<PhysicsSettings>& type);
};

}  // namespace engine
