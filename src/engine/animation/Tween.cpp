/*
 * Turns calls on a handle into changes of the TweenState behind it, as long as that exists. The
 * setters go through With and return the handle, so that calls can be chained; they only store
 * values, which the state consults as it runs. Sequence operations share ownership of their
 * members' states, and build pauses and calls from plain timed states.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"

namespace engine {

// The lock keeps the state alive until the change returns; an empty or expired handle skips it.
// The change runs at most once, so the setters may move their arguments into the state.
template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = _state.lock()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](TweenState& state) {
        state.Easing = ease;
        state.Overshoot = overshoot;
    });
}

Tween Tween::SetDelay(float seconds) const {
    // Whatever is not above 0, NaN included, becomes 0.
    return With([&](TweenState& state) { state.Delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([&](TweenState& state) {
        state.Loops = loops == 0 ? 1 : loops;
        state.Looping = type;
    });
}

Tween Tween::SetUpdate(TweenUpdate update) const {
    return With([&](TweenState& state) { state.Update = update; });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](TweenState& state) { state.Unscaled = unscaled; });
}

Tween Tween::SetRelative(bool relative) const {
    return With([&](TweenState& state) { state.Relative = relative; });
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    return With([&](TweenState& state) { state.SpeedBased = speedBased; });
}

Tween Tween::SetId(TweenId id) const {
    return With([&](TweenState& state) { state.Id = std::move(id); });
}

Tween Tween::SetTarget(Ref<Object> target) const {
    return With([&](TweenState& state) { state.Target = target; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.Started = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.Updated = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.Completed = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.Killed = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state.lock()->Paused;
}

float Tween::ElapsedFraction() const {
    const auto state = _state.lock();
    return state ? state->Fraction() : 0;
}

void Tween::Pause() const {
    // The runner checks this flag but Seek does not, so pausing a member does not hold it back in
    // its sequence.
    With([](TweenState& state) { state.Paused = true; });
}

void Tween::Play() const {
    With([](TweenState& state) { state.Paused = false; });
}

void Tween::Kill(bool complete) const {
    With([&](TweenState& state) { state.Kill(complete); });
}

Sequence Sequence::Append(const Tween& member) const {
    return Add(member._state.lock(), false);
}

Sequence Sequence::Join(const Tween& member) const {
    return Add(member._state.lock(), true);
}

Sequence Sequence::AppendInterval(float seconds) const {
    // This state is never given to the runner: the sequence alone owns and drives it.
    With([&](TweenState& state) { Add(std::make_shared<TweenState>(state.GetOwner(), seconds), false); });
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    // Lengthens the lead before the members instead of becoming one, so calls add up: 1 and then 2
    // give 3 s.
    With([&](TweenState& state) { dynamic_cast<SequenceState&>(state).PrependInterval(seconds); });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    With([&](TweenState& state) {
        // A member without length ends as soon as it is reached, which calls Completed. Members
        // are not ended for good by that, so the callback runs again in the next loop that starts
        // over.
        const auto call = std::make_shared<TweenState>(state.GetOwner(), 0);
        call->Completed = std::move(callback);
        Add(call, false);
    });
    return *this;
}

Sequence Sequence::Add(std::shared_ptr<TweenState> member, bool joined) const {
    // An empty or expired member handle arrives here as null and is left out.
    if (member) With([&](TweenState& state) { dynamic_cast<SequenceState&>(state).Add(std::move(member), joined); });
    return *this;
}

}  // namespace engine
