#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Road;

/// The base of components that take their shape or place from the road on or above their object.
class RoadFollower : public Component {
public:
    static void Describe(Type<RoadFollower>& type);

protected:
    /// Called at creation, and again whenever the road is rebuilt.
    virtual void Follow(const Road& road) = 0;
    virtual Ref<Road> FindRoad() const;

    void Created() override;
};

}  // namespace engine
