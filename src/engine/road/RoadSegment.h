#pragma once

#include <optional>
#include <string>

#include "engine/content/Range.h"
#include "engine/core/Enum.h"

namespace engine {

template <class T>
class Type;

/// The edges of a road that something runs along. Inside and outside are those of a bend: a straight has neither.
ENGINE_ENUM(RoadSides, None, Left, Right, Both, Inside, Outside, Bends);

/// One stretch of a road. What it leaves unset comes from the road.
/// m: as wide as a road can be laid.
inline constexpr ValueRange RoadWidths{1, 200};

struct RoadSegment {
    float Length = 0;  ///< m, as seen from above
    float Radius = 0;  ///< m; with a turn, gives the length in place of `Length`
    float Turn = 0;    ///< degrees over the whole segment; positive turns right
    float Climb = 0;   ///< m gained over the whole segment
    float Bank = 0;    ///< degrees, leaning into the turn; on a straight, positive lowers the right edge
    float Ramp = 0;    ///< degrees; curves up from level to a sharp lip this steep, in place of `Climb`
    bool Gap = false;  ///< there is no road here, only the line across
    bool Tunnel = false;
    std::optional<float> Width;  ///< m
    std::optional<std::string> Surface;
    std::optional<RoadSides> Kerbs;
    std::optional<RoadSides> Barriers;
    std::optional<bool> Markings;
    std::string Name;  ///< for placing things from its start

    /// In metres, from `Length` or `Radius`.
    float PlanLength() const;
    /// In metres, from `Climb` or `Ramp`.
    float Rise() const;
    /// Whether `sides` takes in this segment's left (-1) or right (1) edge.
    bool Includes(RoadSides sides, float side) const;

    static void Describe(Type<RoadSegment>& type);
};

}  // namespace engine
