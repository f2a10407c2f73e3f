#include "kit/damage/ZoneOccupants.h"

#include <algorithm>

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

void ZoneOccupants::Remove(Ref<IDamagable> target) {
    if (const auto listed = std::ranges::find(_targets, target); listed != _targets.end()) _targets.erase(listed);
}

void ZoneOccupants::VisitRepeatedly(const TimerInfo& interval, Visitor visit) {
    // A target that is destroyed or switched off inside leaves without an exit.
    std::erase_if(_targets, [](Ref<IDamagable> target) { return !target || !target->SceneObject().IsActive(); });
    for (const Ref<IDamagable>& target : std::vector(_targets)) visit(*target);

    const Callback<> again(visit.GetOwner(), [this, &interval, visit] { VisitRepeatedly(interval, visit); });
    const auto inLaterFrame = [again, frame = Time::FrameCount()] {
        if (Time::FrameCount() == frame) {
            CallAfter(NextFrame(), again);
        } else {
            again();
        }
    };
    TimersController::After(interval, {visit.GetOwner(), inLaterFrame});
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
