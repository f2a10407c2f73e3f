#pragma once

#include "engine/content/Type.h"
#include "foundation/routines/RoutineTask.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// How a configurable value is read.
ENGINE_ENUM(ValueTypes, Normal, Random, Increasing, Decreasing);

/// A tunable number that is fixed, drawn at random, or rising or falling with each physics step from its first read.
/// In content: a bare value, `{random: [min, max]}`, or the fields.
template <class T, class Bound = T>
class ConfigurableValue {
public:
    ValueTypes _valueType = ValueTypes::Normal;
    mutable T _normalValue{};  ///< the fixed value, or the running one
    Bound _minValue{};
    Bound _maxValue{};  ///< excluded from an integer draw; of a rising or falling vector only the length counts
    bool _newRandomEachTime = true;
    T _changeSpeed{};  ///< per physics step, not per second

    ConfigurableValue() = default;
    ConfigurableValue(T fixed) : _normalValue(fixed) {}
    static ConfigurableValue Between(Bound min, Bound max);

    T Value() const { return _valueType == ValueTypes::Normal ? _normalValue : Evaluate(); }
    /// Makes a random value fixed. A rising or falling one goes on from here.
    void SetValue(T value);

    /// A copy keeps the kept draw, and rises or falls on its own.
    ConfigurableValue Clone() const { return *this; }

    static void Describe(engine::Type<ConfigurableValue>& type);

private:
    /// The routine works on this very record, so it ends with it and is never copied.
    struct Change : engine::Lifeline {
        Change() = default;
        Change(const Change&) : Lifeline() {}
        Change& operator=(const Change&) { return *this; }

        RoutineTask Task;
    };

    T Evaluate() const;
    T Draw() const;
    engine::Routine ChangeRoutine() const;
    std::optional<T> NextValue() const;

    mutable std::optional<T> _cachedRandomValue;
    mutable Change _change;
};

using IntValue = ConfigurableValue<int>;
using FloatValue = ConfigurableValue<float>;
using DoubleValue = ConfigurableValue<double, float>;
using Vector2Value = ConfigurableValue<engine::Vector2>;
using Vector3Value = ConfigurableValue<engine::Vector3>;

extern template class ConfigurableValue<int>;
extern template class ConfigurableValue<float>;
extern template class ConfigurableValue<double, float>;
extern template class ConfigurableValue<engine::Vector2>;
extern template class ConfigurableValue<engine::Vector3>;

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

namespace engine::detail {

/// A configurable value's numbers are held to the range of its field, whichever notation content writes it in: the
/// fixed value and the bounds of a draw. A fractional one lies within `ranges::Default` unless the field says more.
template <class T, class Bound>
struct RangedNumbers<Tavrolin::Scripts::HelpfulScripts::Utils::ConfigurableValue<T, Bound>> {
    using Value = Tavrolin::Scripts::HelpfulScripts::Utils::ConfigurableValue<T, Bound>;
    static constexpr bool IsFloating = RangedNumbers<T>::IsFloating;
    template <class Test>
    static std::optional<double> Find(const Value& value, const Test& outside) {
        if (auto found = RangedNumbers<T>::Find(value._normalValue, outside)) return found;
        if (auto found = RangedNumbers<Bound>::Find(value._minValue, outside)) return found;
        if (auto found = RangedNumbers<Bound>::Find(value._maxValue, outside)) return found;
        return std::nullopt;
    }
};

}  // namespace engine::detail
