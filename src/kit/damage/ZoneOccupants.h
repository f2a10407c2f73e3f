#pragma once

#include "engine/physics/Collider.h"
#include "kit/damage/IDamagable.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// The targets inside a zone, in order of entry and once for each collider that came in.
class ZoneOccupants {
public:
    using Visitor = engine::Callback<IDamagable&>;

    void Add(engine::Ref<IDamagable> target, engine::Ref<engine::Collider> collider);
    void Remove(engine::Ref<engine::Collider> collider);
    void Clear() { _targets.clear(); }

    /// Visits them all now and after every interval, but at most once a frame. It goes on as long as the visitor's
    /// owner lives, which must hold both this list and the interval.
    void VisitRepeatedly(const TimerInfo& interval, Visitor visit);

private:
    struct Occupant {
        engine::Ref<IDamagable> Target;
        engine::Ref<engine::Collider> Collider;
        std::int64_t EnableCount = 0;  ///< the collider's, when it came in
    };

    std::vector<Occupant> _targets;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
