#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/animation/Ease.h"
#include "engine/core/Ref.h"

namespace engine {

class TweenState;

/// When a tween advances: every frame, late in the frame, every physics step, or only through Tweens::AdvanceManual.
ENGINE_ENUM(TweenUpdate, Normal, Late, Fixed, Manual);

/// How a loop follows the one before: from the start, backwards, or onwards from where that one ended.
ENGINE_ENUM(LoopType, Restart, Yoyo, Incremental);

/// Names a group of tweens. A number never equals a text.
using TweenId = std::variant<int, std::string>;

/// A handle to a tween made by the functions of Tweens.h. The tween plays whether or not a handle is kept; once it
/// has ended, and on an empty handle, every operation does nothing. Its callbacks never run after its owner is gone.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    /// Seconds before the first loop.
    Tween SetDelay(float seconds) const;
    /// The number of plays: 0 counts as 1, and a negative number plays for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetUpdate(TweenUpdate update) const;
    Tween SetUnscaled(bool unscaled = true) const;
    /// The end value is added to the start value. A sequence hands this to its members.
    Tween SetRelative(bool relative = true) const;
    /// The duration is read as a speed, in units per second. A sequence hands this to its members.
    Tween SetSpeedBased(bool speedBased = true) const;
    Tween SetId(TweenId id) const;
    /// The object that the tween drives: the tween ends with it, and Tweens::KillOf finds the tween by it.
    Tween SetTarget(Ref<Object> target) const;

    /// After the delay, before the first value is written.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// When the tween ends for any reason, after OnComplete.
    Tween OnKill(std::function<void()> callback) const;

    /// Playing or paused. False from the moment it completes or is killed, inside those callbacks too.
    bool IsActive() const;
    bool IsPlaying() const;
    /// The share of the current loop's time that has run, in 0..1.
    float ElapsedFraction() const;

    void Pause() const;
    void Play() const;
    /// With `complete`, a tween that has an end first jumps there and calls OnComplete.
    void Kill(bool complete = false) const;

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> _state;
};

/// Tweens, pauses and calls laid out in time and played as one. Members follow the sequence's clock, and a member
/// that would loop for ever plays once. Build it before it starts to play.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Starts when everything before it has ended.
    Sequence Append(const Tween& member) const;
    /// Starts together with the member added last.
    Sequence Join(const Tween& member) const;
    Sequence AppendInterval(float seconds) const;
    /// A pause in front of everything. Unlike a delay it is repeated by every loop.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

private:
    Sequence Add(std::shared_ptr<TweenState> member, bool joined) const;
};

}  // namespace engine
