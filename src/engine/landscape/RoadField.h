#pragma once

#include <vector>

#include "engine/road/CentreLine.h"

namespace engine {

/// Tells any place on the map how it lies to a road. Everything is measured as seen from above.
class RoadField {
public:
    /// What the land needs to know; it changes smoothly from place to place, also between two arms of the road.
    struct Influence {
        float Distance = 0;        ///< m from the nearest edge, roughly
        float Side = 0;            ///< -1 left of the road to 1 right of it
        float RoadHeight = 0;      ///< of the road round about
        float Ceiling = Infinity;  ///< ground below this height keeps clear of the road
    };

    struct Edge {
        float Distance = Infinity;  ///< m; negative under the road
        float Heading = 0;          ///< of the road there, in degrees
    };

    /// The ceiling stays low for `margin` metres beside the road, then rises steeply.
    RoadField(const CentreLine& line, float margin);

    Influence InfluenceAt(Vector2 place) const;
    Edge NearestEdge(Vector2 place) const;

private:
    struct Probe {
        Vector2 Place;
        Vector2 Right;
        float HalfWidth = 0;
        float Height = 0;  ///< of the lower edge
    };

    std::vector<Probe> _probes;
    float _margin = 0;
};

}  // namespace engine
