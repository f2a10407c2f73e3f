#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(LightKind, Point, Spot);

/// A lamp that lights what is near it and casts no shadow; a spot shines along its object's z axis. A mesh takes only
/// the few that reach it and are nearest to the camera. The sun is part of the `Environment`.
class Light : public Component {
public:
    LightKind Kind = LightKind::Point;
    Color LightColor;  ///< "Color" in content
    float Intensity = 1;
    float Range = 10;      ///< m, where it has faded to nothing
    float SpotAngle = 60;  ///< degrees across the whole cone

    static void Describe(Type<Light>& type);

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
