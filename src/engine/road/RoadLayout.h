#pragma once

#include <string>
#include <vector>

#include "engine/road/CentreLine.h"

namespace engine {

/// What one segment is built of, once the road's own settings have filled in what it left unset.
struct RoadStretch {
    std::string Surface;
    bool Solid = false;  ///< not a gap
    bool Ramp = false;
    bool Tunnel = false;
    bool Markings = false;
    bool Kerbs[2] = {};  ///< left, right
    bool Barriers[2] = {};

    bool HasKerb(float side) const { return Kerbs[side > 0]; }
    bool HasBarrier(float side) const { return Barriers[side > 0]; }
};

/// All that is needed to build a road: its line, and a stretch for each segment.
struct RoadLayout {
    CentreLine Line;
    std::vector<RoadStretch> Stretches;

    /// The stretch before (-1) or after (1) another; beyond the ends of an open road, one with nothing in it.
    const RoadStretch& Neighbour(size_t stretch, int step) const {
        static const RoadStretch nothing;
        const size_t count = Stretches.size();
        const size_t index = Line.IsClosed() ? (stretch + count + step) % count : stretch + step;
        return index < count ? Stretches[index] : nothing;
    }
};

}  // namespace engine
