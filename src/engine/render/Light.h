#pragma once

#include "engine/content/Range.h"
#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(LightKind, Point, Spot);

/// A lamp that lights what is near it and casts no shadow; a spot shines along its object's z axis. A mesh takes only
/// the few that reach it and are nearest to the camera. The sun is part of the `Environment`.
class Light : public Component {
public:
    /// What content may give `SpotAngle`, and what a spot makes of any other that code sets: a cone of 0 or of half a
    /// turn has no edge to fade across.
    static constexpr ValueRange SpotAngles{1, 179};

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
