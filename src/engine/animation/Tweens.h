#pragma once

#include <type_traits>

#include "engine/animation/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {
class Transform;
}

/// Starts and finds tweens. A tween first advances at the next update, and reads its start value then (after its
/// delay).
///
///     Tweens::Scale(this, label, Vector3::One, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { ShowButton(); });
namespace engine::Tweens {

Tween To(Owner owner, float from, float to, float seconds, std::function<void(float)> set);

Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween To(Owner owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float seconds);
Tween To(Owner owner, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float seconds);
Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
/// Turns the shortest way. A relative tween turns by the full angles about its own axes, past half a turn too.
Tween To(Owner owner, std::function<Quaternion()> get, std::function<void(Quaternion)> set, Vector3 toEuler,
         float seconds);

/// Drives a property of an object, and ends with that object.
///
///     Tweens::Property(this, image, &Graphic::Color, &Graphic::SetColor, Color::Red, 0.5f);
template <class T, class Getter, class Setter, class End>
Tween Property(Owner owner, Ref<T> target, Getter get, Setter set, End to, float seconds) {
    using Value = std::decay_t<std::invoke_result_t<Getter, T&>>;
    const std::function<Value()> read = [=] { return std::invoke(get, *target); };
    const std::function<void(Value)> write = [=](Value value) { std::invoke(set, *target, value); };
    return To(owner, read, write, to, seconds).SetTarget(target);
}

Tween Move(Owner owner, Ref<Transform> target, Vector3 to, float seconds);
Tween LocalMove(Owner owner, Ref<Transform> target, Vector3 to, float seconds);
Tween MoveY(Owner owner, Ref<Transform> target, float toHeight, float seconds);
Tween Rotate(Owner owner, Ref<Transform> target, Vector3 toEuler, float seconds);
Tween LocalRotate(Owner owner, Ref<Transform> target, Vector3 toEuler, float seconds);
Tween Scale(Owner owner, Ref<Transform> target, Vector3 to, float seconds);

/// Counts scaled time, like every tween, unless SetUnscaled follows.
Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback);

Sequence MakeSequence(Owner owner);

/// Whether any tween with the id is playing or paused.
bool IsTweening(const TweenId& id);
void Kill(const TweenId& id, bool complete = false);
/// Kills the tweens that drive the object.
void KillOf(Ref<Object> target, bool complete = false);

/// Advances the tweens whose update is Manual.
void AdvanceManual(float seconds, float unscaledSeconds);

}  // namespace engine::Tweens
