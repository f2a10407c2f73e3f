/*
 * Keeps the list of who is inside a zone and visits it in rounds, each of which starts the timer
 * for the next. A round first drops the entries that no longer hold.
 */
#include "kit/damage/ZoneOccupants.h"

#include <algorithm>

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

void ZoneOccupants::Add(Ref<IDamagable> target, Ref<Collider> collider) {
    // The enable count serves as a mark: an entry made at count 3 is dropped once the collider
    // reads 4, even if it is on again.
    if (collider) _targets.push_back({target, collider, collider->EnableCount()});
}

void ZoneOccupants::Remove(Ref<Collider> collider) {
    std::erase_if(_targets, [&](const Occupant& occupant) { return occupant.Collider == collider; });
}

void ZoneOccupants::VisitRepeatedly(const TimerInfo& interval, Visitor visit) {
    // A collider that is destroyed or switched off inside, however briefly, leaves without an exit.
    std::erase_if(_targets, [](const Occupant& occupant) {
        const auto& [target, collider, enableCount] = occupant;
        return !target || !collider || !collider->IsActiveAndEnabled() || collider->EnableCount() != enableCount;
    });
    // A visit may add, remove or clear entries, so the loop runs over a copy.
    for (const Occupant& occupant : std::vector(_targets)) visit(*occupant.Target);

    const Callback<> again(visit.GetOwner(), [this, &interval, visit] { VisitRepeatedly(interval, visit); });
    // A timer that ends in the frame it started in is put off to the next one; otherwise a zero
    // interval could run round after round without end.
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
