#pragma once

#include "kit/damage/IDamagable.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// The targets inside a zone, in order of entry and once for each collider that came in.
class ZoneOccupants {
public:
    using Visitor = engine::Callback<IDamagable&>;

    void Add(engine::Ref<IDamagable> target) { _targets.push_back(target); }
    void Remove(engine::Ref<IDamagable> target);
    void Clear() { _targets.clear(); }

    /// Visits them all now and after every interval, but at most once a frame. It goes on as long as the visitor's
    /// owner lives, which must hold both this list and the interval.
    void VisitRepeatedly(const TimerInfo& interval, Visitor visit);

private:
    std::vector<engine::Ref<IDamagable>> _targets;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
