#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Tween.h"

namespace engine {

/// What a Tween handle points to: the timing that value tweens and sequences share. By itself it is a timed pause.
class TweenState {
public:
    Ease Easing = Ease::Unset;
    float Overshoot = DefaultOvershoot;
    float Delay = 0;  ///< s
    int Loops = 1;    ///< negative for ever
    LoopType Looping = LoopType::Restart;
    TweenUpdate Update = TweenUpdate::Normal;
    bool Unscaled = false;
    bool Relative = false;
    bool SpeedBased = false;
    bool Paused = false;
    bool IsMember = false;  ///< a sequence drives it
    std::optional<TweenId> Id;
    std::optional<Ref<Object>> Target;
    std::function<void()> Started, Updated, Completed, Killed;

    TweenState(Owner owner, float seconds) : _duration(seconds > 0 ? seconds : 0), _owner(owner) {}
    virtual ~TweenState() = default;

    const Owner& GetOwner() const { return _owner; }
    bool IsActive() const { return !_ended && HasSubjects(); }
    float Fraction() const { return _fraction; }
    /// Seconds from its beginning to its end, delay and loops included.
    double Length();

    void Advance(float seconds) { Seek(_elapsed += seconds, 0); }
    /// Shows the moment `time` seconds after its beginning, as part of a sequence that has made `laps` incremental
    /// loops.
    void Seek(double time, int laps);
    void Kill(bool complete);
    /// Ends it without a word, after one of its callbacks has thrown.
    void Abandon() { _ended = true; }

protected:
    /// Reads the start values and settles the duration.
    virtual void Prepare() {}
    virtual bool LengthNeedsPreparing() const { return SpeedBased; }
    virtual void Show(float fraction, int laps) {}
    /// Before a loop that begins from the start again.
    virtual void Rewind(int laps) {}

    double _duration;  ///< s, of one loop

private:
    bool HasSubjects() const;
    void PrepareOnce();
    void EnterLoop(int loop, int laps);
    void ShowLoop(float fraction, int laps);
    void Finish();
    void Call(const std::function<void()>& callback) const;

    Owner _owner;
    double _elapsed = 0;
    float _fraction = 0;
    int _loop = 0;
    bool _prepared = false;
    bool _started = false;
    bool _atEnd = false;
    bool _ended = false;
};

/// Drives one value along a path that is laid out when the tween starts.
class ValueTween final : public TweenState {
public:
    struct Path {
        float Distance = 0;                         ///< in the units of a speed-based tween
        std::function<void(float progress)> Write;  ///< 0 at the start value, 1 at the end value, and beyond
    };

    ValueTween(Owner owner, float seconds, std::function<Path(bool relative)> layOut)
        : TweenState(owner, seconds), _layOut(std::move(layOut)) {}

private:
    void Prepare() override;
    void Show(float fraction, int laps) override;

    std::function<Path(bool relative)> _layOut;
    Path _path;
};

/// Plays its members at their places in time.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(Owner owner) : TweenState(owner, 0) {}

    void Add(std::shared_ptr<TweenState> member, bool joined);
    void PrependInterval(float seconds) { _lead += seconds; }

private:
    struct Member {
        std::shared_ptr<TweenState> State;
        bool Joined = false;
        double Start = 0;  ///< s into the sequence
    };

    void Prepare() override;
    bool LengthNeedsPreparing() const override { return true; }
    void Show(float fraction, int laps) override;
    void Rewind(int laps) override { SeekMembers(BeforeStart, laps); }
    void SeekMembers(double time, int laps);

    static constexpr double BeforeStart = -1;

    std::vector<Member> _members;
    double _lead = 0;
    double _time = BeforeStart;
};

}  // namespace engine
