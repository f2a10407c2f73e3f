#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// The numbers that content may give a field, both ends included. Not-a-number is never within a range.
struct ValueRange {
    double Low = 0;
    double High = 0;
    /// Whether the range bounds the size of a number whose sign is free, as a mirrored scale's.
    bool EitherSign = false;
    /// Whether 0 is allowed besides, as a scale that flattens.
    bool OrZero = false;
    /// Whether +inf, or -inf, is allowed besides, as a distance whose default leaves it unbounded; where the sign is
    /// free, either is as the other.
    bool OrInfinite = false;
    bool OrMinusInfinite = false;

    bool Contains(double value) const {
        const double checked = EitherSign ? std::abs(value) : value;
        return (checked >= Low && checked <= High) || (OrZero && value == 0) || IsAllowedInfinity(checked);
    }
    /// A float read from content is the nearest to what was written, and so are the ends it is held to.
    bool Contains(float value) const {
        const float checked = EitherSign ? std::abs(value) : value;
        return (checked >= static_cast<float>(Low) && checked <= static_cast<float>(High)) || (OrZero && value == 0) ||
               IsAllowedInfinity(checked);
    }
    bool IsAllowedInfinity(double checked) const {
        return std::isinf(checked) && (checked > 0 ? OrInfinite : OrMinusInfinite);
    }
};

/// The ranges that fit a driving game. A level, or the stretch of endless road that exists at once, lies well inside
/// the positions; the physics world's own limit is ten times as far.
namespace ranges {
inline constexpr double Infinity = std::numeric_limits<double>::infinity();

inline constexpr ValueRange Positions{-100'000, 100'000};   ///< m from the origin or the parent
inline constexpr ValueRange Offsets{-10'000, 10'000};       ///< m from a point nearby: a centre, a shift along a road
inline constexpr ValueRange RoadSides{-200, 200};           ///< m beside a road: its widest half, and as much again
inline constexpr ValueRange RoadHeights{-100, 100};         ///< m above a road, or below it into the ground
inline constexpr ValueRange Sizes{0, 10'000};               ///< m: a length, width, height or radius
inline constexpr ValueRange ViewDistances{1, 10'000};       ///< m to the farthest that is drawn, beyond the nearest
inline constexpr ValueRange Scales{1e-4, 1e4, true, true};  ///< factor; a negative one mirrors, and 0 flattens
inline constexpr ValueRange Angles{-36'000, 36'000};        ///< degrees, up to a hundred turns
inline constexpr ValueRange Speeds{-1'000, 1'000};          ///< m/s, or degrees/s for a turn
inline constexpr ValueRange Masses{0, 1'000'000};           ///< kg
inline constexpr ValueRange Forces{0, 1e9};                 ///< N or N m
inline constexpr ValueRange Counts{0, 100'000};
/// A place in a list: of materials, entries, sets or players. What the list holds is checked where it is known.
inline constexpr ValueRange Indices{0, Counts.High};
/// The same, where -1 names none.
inline constexpr ValueRange IndicesOrNone{-1, Counts.High};
/// Plays of something repeated; 0 plays once, and -1 repeats for ever.
inline constexpr ValueRange Repeats{-1, Counts.High};
/// Frames: how many to wait or skip, up to about half an hour of them.
inline constexpr ValueRange Frames{0, Counts.High};
/// Coins: a price or a reward. A purse holds about twice as many, so that a reward on the most still adds up.
inline constexpr ValueRange Money{0, 1'000'000'000};
/// What a reward is multiplied by when it is taken.
inline constexpr ValueRange RewardFactors{0, 10};
/// Coins of a reward that a multiplier raises: on the most, by the most, it is still no more than the most money.
inline constexpr ValueRange Rewards{0, Money.High / RewardFactors.High};
inline constexpr ValueRange Factors{0, 1'000};     ///< a ratio or coefficient: friction, drag
inline constexpr ValueRange Shares{0, 1};          ///< a part of a whole: an anchor, an opacity, a probability
inline constexpr ValueRange Durations{0, 86'400};  ///< s, up to a day: a delay, a fade, a life time
/// Screen units of the interface: a place, size, margin, padding or spacing, which may be negative to overlap.
inline constexpr ValueRange Layout{-10'000, 10'000};
inline constexpr ValueRange LayoutSizes{0, 10'000};  ///< screen units that cannot be negative: a text size, a radius
/// A limit that may be left open with `.inf`.
inline constexpr ValueRange Thresholds{0, Infinity};
/// What a number without a declared range may be: finite, and small enough that squares and products of a few stay
/// finite in single precision.
inline constexpr ValueRange Default{-1e9, 1e9};

/// Health, shield or damage. Up to a million a float still keeps a sixteenth of a point, so a small hit still counts.
inline constexpr ValueRange Points{0, 1'000'000};
/// A direction whose length scales what it aims, as a push, a drift or a turn; more belongs in the force or speed.
inline constexpr ValueRange Directions{-1'000, 1'000};
/// A playback rate of a sound: 0 holds it, 1 plays it as recorded, and the most plays it over three octaves up.
inline constexpr ValueRange Pitches{0, 10};
}  // namespace ranges

namespace detail {

/// Visits the numbers of a value that a range bounds. Types that hold no such numbers have no specialisation.
template <class T>
struct RangedNumbers;

template <class T>
concept Ranged = requires(const T& value, bool (*visit)(float)) {
    RangedNumbers<T>::Find(value, visit);
};

template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct RangedNumbers<T> {
    static constexpr bool IsFloating = std::is_floating_point_v<T>;
    template <class Test>
    static std::optional<double> Find(T value, const Test& outside) {
        using Checked = std::conditional_t<std::is_same_v<T, float>, float, double>;
        if (outside(static_cast<Checked>(value))) return static_cast<double>(value);
        return std::nullopt;
    }
};

/// The components of a plain value, as an array of floats.
template <class T, std::size_t Count>
struct RangedComponents {
    static constexpr bool IsFloating = true;
    template <class Test>
    static std::optional<double> Find(const T& value, const Test& outside) {
        const auto components = std::bit_cast<std::array<float, Count>>(value);
        for (const float component : components) {
            if (outside(component)) return component;
        }
        return std::nullopt;
    }
};

template <>
struct RangedNumbers<Vector2> : RangedComponents<Vector2, 2> {};
template <>
struct RangedNumbers<Vector3> : RangedComponents<Vector3, 3> {};
template <>
struct RangedNumbers<Vector4> : RangedComponents<Vector4, 4> {};
template <>
struct RangedNumbers<Rect> : RangedComponents<Rect, 4> {};
template <>
struct RangedNumbers<Color> : RangedComponents<Color, 4> {};
/// Read from angles: a rotation that is not finite has components that are not numbers.
template <>
struct RangedNumbers<Quaternion> : RangedComponents<Quaternion, 4> {};

/// A gradient's times and colours.
template <>
struct RangedNumbers<Gradient> {
    static constexpr bool IsFloating = true;
    template <class Test>
    static std::optional<double> Find(const Gradient& gradient, const Test& outside) {
        for (const GradientKey& key : gradient.Keys) {
            if (outside(key.Time)) return key.Time;
            if (auto found = RangedNumbers<Color>::Find(key.Value, outside)) return found;
        }
        return std::nullopt;
    }
};

/// A curve's times and values; its slopes may be infinite, to hold a value.
template <>
struct RangedNumbers<Curve> {
    static constexpr bool IsFloating = true;
    template <class Test>
    static std::optional<double> Find(const Curve& curve, const Test& outside) {
        for (const CurveKey& key : curve.Keys) {
            if (outside(key.Time)) return key.Time;
            if (outside(key.Value)) return key.Value;
        }
        return std::nullopt;
    }
};

/// Every item of a container.
template <class Container, class Item>
struct RangedItems {
    static constexpr bool IsFloating = RangedNumbers<Item>::IsFloating;
    template <class Test>
    static std::optional<double> Find(const Container& items, const Test& outside) {
        for (const auto& item : items) {
            if (auto found = RangedNumbers<Item>::Find(Unwrap(item), outside)) return found;
        }
        return std::nullopt;
    }

private:
    static const Item& Unwrap(const Item& item) { return item; }
    template <class Key>
    static const Item& Unwrap(const std::pair<const Key, Item>& entry) {
        return entry.second;
    }
};

template <Ranged T>
struct RangedNumbers<std::vector<T>> : RangedItems<std::vector<T>, T> {};
template <Ranged T, std::size_t Count>
struct RangedNumbers<std::array<T, Count>> : RangedItems<std::array<T, Count>, T> {};
template <Ranged T>
struct RangedNumbers<std::map<std::string, T>> : RangedItems<std::map<std::string, T>, T> {};

template <Ranged T>
struct RangedNumbers<std::optional<T>> {
    static constexpr bool IsFloating = RangedNumbers<T>::IsFloating;
    template <class Test>
    static std::optional<double> Find(const std::optional<T>& value, const Test& outside) {
        return value ? RangedNumbers<T>::Find(*value, outside) : std::nullopt;
    }
};

/// Whether a value holds fractional numbers, for which a field must declare the range they can take.
template <class T>
concept Fractional = Ranged<T> && RangedNumbers<T>::IsFloating;

}  // namespace detail

/// Why `value` is refused: "1e+38 is not within 0 to 10000".
std::string DescribeOutside(double value, const ValueRange& range);

/// The first number of `value` outside `range`, if any.
template <detail::Ranged T>
std::optional<double> FindOutside(const T& value, const ValueRange& range) {
    return detail::RangedNumbers<T>::Find(value, [&](auto number) { return !range.Contains(number); });
}

}  // namespace engine
