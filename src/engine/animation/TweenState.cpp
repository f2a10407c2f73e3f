/*
 * Converts the time since a tween's beginning into a loop and a fraction of it, and shows that
 * moment. Seek is the centre: on first reaching the end of the delay it prepares the tween, then
 * it enters the loop, shows the fraction and reports the end. A sequence shows itself by seeking
 * its members, so the same path runs at each level of nesting.
 */
#include "engine/animation/TweenState.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// Frame times are floats, so sixty sixtieths may fall just short of a second.
constexpr double Tolerance = 1e-6;

}  // namespace

double TweenState::Length() {
    if (LengthNeedsPreparing() && IsActive()) PrepareOnce();
    // Delay 1, duration 2 and 3 loops give 7. Loops must be positive here, which
    // SequenceState::Prepare ensures before it asks.
    return Delay + _duration * Loops;
}

void TweenState::Seek(double time, int laps) {
    const double played = time - Delay + Tolerance;
    // Once started, a tween accepts times before its delay: that is how a sequence puts it back to
    // its start.
    if (!IsActive() || (played < 0 && !_started)) return;
    if (!std::exchange(_started, true)) {
        PrepareOnce();
        Call(Started);
    }

    const bool atEnd = Loops > 0 && played >= _duration * Loops;
    const bool wasAtEnd = std::exchange(_atEnd, atEnd);
    // Completed is called once per arrival; only seeking back off the end arms it again.
    if (atEnd && wasAtEnd) return;

    if (atEnd) {
        // The end is the last loop at 1, not the next one at 0: with 3 loops, that is loop 2.
        EnterLoop(Loops - 1, laps);
        ShowLoop(1, laps);
    } else {
        // Delay 1, duration 2 and time 6 give 2.5, so loop 2 at 0.5. The cap below keeps the
        // conversion within int.
        const double loops = _duration > 0 ? std::max(time - Delay, 0.0) / _duration : 0;
        EnterLoop(static_cast<int>(std::min(loops, 1e9)), laps);
        ShowLoop(Clamp01(static_cast<float>(loops - _loop)), laps);
    }
    if (IsActive()) Call(Updated);
    if (atEnd && IsActive()) Finish();
}

void TweenState::Kill(bool complete) {
    // Finish has already ended and reported a standalone tween by the time this returns, so the
    // exchange below does not call Killed twice.
    if (complete && Loops > 0) Seek(Infinity, 0);
    if (!std::exchange(_ended, true)) Call(Killed);
}

bool TweenState::HasSubjects() const {
    return _owner.IsAlive() && (!Target || *Target);
}

void TweenState::PrepareOnce() {
    if (!std::exchange(_prepared, true)) Prepare();
}

void TweenState::EnterLoop(int loop, int laps) {
    // The loop being left is played out first, so that a sequence skips none of its calls.
    const bool onwards = loop > _loop;
    if (onwards) ShowLoop(1, laps);
    _loop = loop;
    // A yoyo loop continues from where the last one stopped and needs no rewind.
    if (onwards && Looping != LoopType::Yoyo) Rewind(Looping == LoopType::Incremental ? laps + loop : laps);
}

void TweenState::ShowLoop(float fraction, int laps) {
    _fraction = fraction;
    // Playing out the previous loop may have run a callback that killed this tween.
    if (!IsActive()) return;
    const bool backwards = Looping == LoopType::Yoyo && _loop % 2 == 1;
    Show(backwards ? 1 - fraction : fraction, Looping == LoopType::Incremental ? laps + _loop : laps);
}

void TweenState::Finish() {
    // A member stays alive because the next loop of its sequence seeks it again.
    _ended = !IsMember;
    Call(Completed);
    if (!IsMember) Call(Killed);
}

// Checks the subjects rather than IsActive, since Completed and Killed are called after the tween
// has ended.
void TweenState::Call(const std::function<void()>& callback) const {
    // Called on a copy: the callback may replace itself.
    if (callback && HasSubjects()) std::function<void()>{callback}();
}

void ValueTween::Prepare() {
    _path = _layOut(Relative);
    // Until now the duration held the speed: 10 units at 4 per second take 2.5 s.
    if (SpeedBased && _duration > 0) _duration = _path.Distance / _duration;
}

void ValueTween::Show(float fraction, int laps) {
    // After 2 incremental loops, an eased 0.25 writes 2.25, which is beyond the end value.
    _path.Write(static_cast<float>(laps) + Evaluate(Easing, fraction, Overshoot));
}

void SequenceState::Add(std::shared_ptr<TweenState> member, bool joined) {
    member->IsMember = true;
    _members.push_back({std::move(member), joined});
}

void SequenceState::Prepare() {
    double start = _duration = _lead;
    for (Member& member : _members) {
        TweenState& state = *member.State;
        // Handed down before Length is called, since that may prepare the member.
        state.Relative |= Relative;
        state.SpeedBased |= SpeedBased;
        state.Loops = std::max(state.Loops, 1);
        // With a lead of 1, an appended 2 s, a joined 3 s and another appended member start at 1,
        // 1 and 4.
        if (!member.Joined) start = _duration;
        member.Start = start;
        _duration = std::max(_duration, start + state.Length());
    }
}

void SequenceState::Show(float fraction, int laps) {
    // Infinity brings every member to its end, whatever rounding did to the starts and lengths.
    SeekMembers(fraction < 1 ? fraction * _duration : Infinity, laps);
}

void SequenceState::SeekMembers(double time, int laps) {
    // Where members drive the same value, the one nearest to the new time must write last.
    const double previous = std::exchange(_time, time);
    const bool backwards = time < previous;
    for (size_t i = 0; i < _members.size() && IsActive(); ++i) {
        // A copy, which keeps the state alive and valid even if a callback adds members.
        const Member member = _members[backwards ? _members.size() - 1 - i : i];
        // Members that neither time has reached are passed over. Going back from 5 to -1, a member
        // that starts at 3 is sought at -4 and shows its start.
        if (member.Start <= std::max(time, previous) + Tolerance) member.State->Seek(time - member.Start, laps);
    }
}

}  // namespace engine
