/*
 * Creates tweens and runs them. Each function here wraps its arguments in a TweenState and gives
 * it to the shared TweenRunner, which owns it from then on and returns a weak reference for the
 * handle. The runner advances its tweens in groups by their TweenUpdate. Start values are not read
 * on creation but when a tween prepares itself, so setters chained onto the returned handle still
 * count. Ended tweens and those taken over by a sequence are dropped after a pass.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>

#include "engine/animation/TweenState.h"
#include "engine/core/Phase.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"

namespace engine::Tweens {
namespace {

/// Keeps every running tween and advances it at its moment of the frame.
class TweenRunner : public Lifeline {
public:
    TweenRunner() {
        // One callback for each kind of update that has a moment in the frame. Manual gets none
        // and moves only through AdvanceManual.
        const auto advance = [this](TweenUpdate update) {
            return Callback<>(this, [this, update] {
                Advance(update, Time::Delta(), update == TweenUpdate::Fixed ? UnscaledStep() : Time::UnscaledDelta());
            });
        };
        OnPhase(Phase::Tweens).Add(advance(TweenUpdate::Normal));
        Subscribe(Stream::LateFrame, advance(TweenUpdate::Late));
        Subscribe(Stream::PhysicsStep, advance(TweenUpdate::Fixed));
    }

    // The runner's pointer is what keeps a tween playing without a handle. A tween added during a
    // pass waits for the next one, because the pass works on a copy.
    std::weak_ptr<TweenState> Add(std::shared_ptr<TweenState> tween) { return _tweens.emplace_back(std::move(tween)); }

    /// A copy, since the callbacks of a tween start and end others.
    template <class Predicate>
    std::vector<std::shared_ptr<TweenState>> Select(Predicate matches) const {
        std::vector<std::shared_ptr<TweenState>> selected;
        for (const auto& tween : _tweens)
            if (IsRunning(*tween) && matches(*tween)) selected.push_back(tween);
        return selected;
    }

    void Advance(TweenUpdate update, float seconds, float unscaledSeconds) {
        // A tween ended by an earlier one in this pass is still in the copy, but its Seek then
        // does nothing.
        for (const auto& tween : Select([update](const TweenState& state) { return state.Update == update; })) {
            try {
                // Read at the tween's own turn, so a pause set by an earlier callback holds in the
                // same pass.
                if (!tween->Paused) tween->Advance(tween->Unscaled ? unscaledSeconds : seconds);
            } catch (...) {
                Log::CurrentException();
                // Ends only the tween that threw, without calling Killed; the others still get
                // their turn.
                tween->Abandon();
            }
        }
        // Sweeps tweens of every update kind. Handles to a sequence's members stay valid, since
        // the sequence shares their ownership.
        std::erase_if(_tweens, [](const auto& tween) { return !IsRunning(*tween); });
    }

private:
    static bool IsRunning(const TweenState& tween) { return tween.IsActive() && !tween.IsMember; }
    // Undoes the time scale: a step of 0.01 at scale 0.5 gives 0.02. At scale 0 the delta is
    // returned as it is, which avoids dividing by zero.
    static float UnscaledStep() { return Time::Scale() > 0 ? Time::Delta() / Time::Scale() : Time::Delta(); }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

// The Magnitude overloads measure the way from start to end, which a speed-based tween divides by
// its speed.
float Magnitude(float value) {
    return std::abs(value);
}

float Magnitude(Color value) {
    // Alpha counts like the other channels, so fading only from opaque to clear is a distance of
    // 1.
    return std::sqrt(value.r * value.r + value.g * value.g + value.b * value.b + value.a * value.a);
}

template <class Vector>
float Magnitude(Vector value) {
    return value.Length();
}

// The layout function is stored here and first called by ValueTween::Prepare, when it is known
// whether the tween is relative.
Tween Start(Owner owner, float seconds, std::function<ValueTween::Path(bool relative)> layOut) {
    return Tween(Service<TweenRunner>().Add(std::make_shared<ValueTween>(owner, seconds, std::move(layOut))));
}

template <class T>
Tween StartStraight(Owner owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    return Start(owner, seconds, [get = std::move(get), set = std::move(set), to](bool relative) {
        // Runs when the tween is prepared, so changes made to the value during the delay are taken
        // into account.
        const T from = get();
        // From 3, a target of 2 ends at 5 if relative and at 2 otherwise.
        const T end = relative ? from + to : to;
        // Rounding must not leave the value a hair off its end.
        return ValueTween::Path{Magnitude(end - from),
                                [=](float t) { set(t == 1 ? end : LerpUnclamped(from, end, t)); }};
    });
}

// Finds running tweens only. One without an id matches nothing, and members are reached through
// their sequence alone.
auto WithId(const TweenId& id) {
    return Service<TweenRunner>().Select([&](const TweenState& tween) { return tween.Id == id; });
}

}  // namespace

Tween To(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is fixed by the caller, so the getter just returns it and nothing is read later.
    return StartStraight<float>(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return StartStraight(owner, std::move(get), std::move(set), to, seconds);
}

Tween To(Owner owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float seconds) {
    return StartStraight(owner, std::move(get), std::move(set), to, seconds);
}

Tween To(Owner owner, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float seconds) {
    return StartStraight(owner, std::move(get), std::move(set), to, seconds);
}

Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return StartStraight(owner, std::move(get), std::move(set), to, seconds);
}

Tween To(Owner owner, std::function<Quaternion()> get, std::function<void(Quaternion)> set, Vector3 toEuler,
         float seconds) {
    return Start(owner, seconds, [get = std::move(get), set = std::move(set), toEuler](bool relative) {
        const Quaternion from = get();
        const Quaternion to = Quaternion::FromEuler(toEuler);
        // The angles are scaled before they become a quaternion, so more than a full turn is
        // really carried out. The speed is then measured along the length of the Euler vector.
        if (relative)
            return ValueTween::Path{toEuler.Length(), [=](float t) { set(from * Quaternion::FromEuler(toEuler * t)); }};
        // Only the two orientations count here, so whole turns in toEuler are lost.
        return ValueTween::Path{Angle(from, to), [=](float t) { set(t == 1 ? to : SlerpUnclamped(from, to, t)); }};
    });
}

Tween Move(Owner owner, Ref<Transform> target, Vector3 to, float seconds) {
    return Property(owner, target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalMove(Owner owner, Ref<Transform> target, Vector3 to, float seconds) {
    return Property(owner, target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween MoveY(Owner owner, Ref<Transform> target, float toHeight, float seconds) {
    const auto get = [](const Transform& transform) { return transform.Position().y; };
    // Reads the position afresh on each write and replaces only y, so something else may move the
    // object along x and z meanwhile.
    const auto set = [](Transform& transform, float y) { transform.SetPosition(transform.Position().WithY(y)); };
    return Property(owner, target, get, set, toHeight, seconds);
}

Tween Rotate(Owner owner, Ref<Transform> target, Vector3 toEuler, float seconds) {
    return Property(owner, target, &Transform::Rotation, &Transform::SetRotation, toEuler, seconds);
}

Tween LocalRotate(Owner owner, Ref<Transform> target, Vector3 toEuler, float seconds) {
    return Property(owner, target, &Transform::LocalRotation, &Transform::SetLocalRotation, toEuler, seconds);
}

Tween Scale(Owner owner, Ref<Transform> target, Vector3 to, float seconds) {
    return Property(owner, target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback) {
    // A bare timed state whose end makes the call. Even with 0 seconds the callback waits for the
    // runner's next pass and never runs from inside this function.
    return Tween(Service<TweenRunner>().Add(std::make_shared<TweenState>(owner, seconds)))
        .OnComplete(std::move(callback));
}

Sequence MakeSequence(Owner owner) {
    // Registered at once but laid out only when it is prepared, and only once. Members must
    // therefore be added before the runner first gets to it.
    return Sequence(Service<TweenRunner>().Add(std::make_shared<SequenceState>(owner)));
}

bool IsTweening(const TweenId& id) {
    // Paused tweens count too.
    return !WithId(id).empty();
}

void Kill(const TweenId& id, bool complete) {
    // Goes through a copy, so a tween with the same id that a callback starts meanwhile survives.
    for (const auto& tween : WithId(id)) tween->Kill(complete);
}

void KillOf(Ref<Object> target, bool complete) {
    // A tween that was given no target never matches, not even a null one.
    const auto drivesTarget = [&](const TweenState& tween) { return tween.Target && *tween.Target == target; };
    for (const auto& tween : Service<TweenRunner>().Select(drivesTarget)) tween->Kill(complete);
}

void AdvanceManual(float seconds, float unscaledSeconds) {
    // Both times are needed because each tween picks one by its own Unscaled flag.
    Service<TweenRunner>().Advance(TweenUpdate::Manual, seconds, unscaledSeconds);
}

}  // namespace engine::Tweens
