/*
 * Reads a tunable value according to its type: a fixed one as it stands, a random one by a draw, a
 * rising or falling one from a number that a routine moves. The first read of a moving value
 * starts `ChangeRoutine`, which stores what `NextValue` gives once per physics step until that is
 * empty. Reads limit only what they return, so the stored number may lie past its bound.
 */
#include "foundation/values/Values.h"

#include "engine/core/Service.h"
#include "engine/math/Random.h"
#include "foundation/routines/RoutineController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

// Tells the vectors from the plain numbers among the types instantiated at the end.
template <class T>
concept IsVector = std::is_class_v<T>;

// A vector is drawn axis by axis, so it falls within a box and not within a range of lengths. The
// axis count comes from the size, which requires a type made of floats alone: 12 bytes give 3
// axes.
template <class T>
T DrawBetween(T min, T max) {
    if constexpr (IsVector<T>) {
        T drawn;
        for (int axis = 0; axis < int{sizeof(T) / sizeof(float)}; ++axis)
            drawn[axis] = DrawBetween(min[axis], max[axis]);
        return drawn;
    } else {
        return Service<Random>().Range(min, max);
    }
}

/// What is compared with the bounds: a number itself, or a vector's length.
template <class T>
double Measure(T value) {
    if constexpr (IsVector<T>) {
        return value.Length();
    } else {
        return value;
    }
}

// For a vector only the length of `max` is used and `min` is ignored. A number is compared in the
// bound's type, so a double with float bounds is narrowed to float.
template <class T, class Bound>
T Limit(T value, Bound min, Bound max) {
    if constexpr (IsVector<T>) {
        return ClampLength(value, max.Length());
    } else {
        return Clamp(static_cast<Bound>(value), min, max);
    }
}

/// Declares a field of a configurable value's own numbers. The field that holds the value holds the value and the
/// bounds of its draw to that field's range, and a speed of change is in the value's units, so a fractional one is
/// only kept finite here.
template <class Value, class Number, class Class>
void DescribeNumber(Type<Value>& type, std::string_view name, Number Class::*member) {
    if constexpr (detail::Fractional<Number>) {
        type.Field(name, member, ranges::Default);
    } else {
        type.Field(name, member);
    }
}

}  // namespace

template <class T, class Bound>
void ConfigurableValue<T, Bound>::Describe(Type<ConfigurableValue>& type) {
    type.Field("_valueType", &ConfigurableValue::_valueType);
    DescribeNumber(type, "_normalValue", &ConfigurableValue::_normalValue);
    DescribeNumber(type, "_minValue", &ConfigurableValue::_minValue);
    DescribeNumber(type, "_maxValue", &ConfigurableValue::_maxValue);
    type.Field("_newRandomEachTime", &ConfigurableValue::_newRandomEachTime);
    DescribeNumber(type, "_changeSpeed", &ConfigurableValue::_changeSpeed);
    type.Notation("fixed", [](ConfigurableValue& value, const Node& node, Reader& reader) {
        value._valueType = ValueTypes::Normal;
        Codec<T>::Read(value._normalValue, node, reader);
    });
    type.Notation("random", [](ConfigurableValue& value, const Node& node, Reader& reader) {
        if (node.AsList().size() != 2) node.Fail("expected [min, max]");
        value._valueType = ValueTypes::Random;
        Codec<Bound>::Read(value._minValue, node.AsList()[0], reader);
        Codec<Bound>::Read(value._maxValue, node.AsList()[1], reader);
    });
    type.Bare("fixed");
}

template <class T, class Bound>
ConfigurableValue<T, Bound> ConfigurableValue<T, Bound>::Between(Bound min, Bound max) {
    ConfigurableValue value;
    value._valueType = ValueTypes::Random;
    value._minValue = min;
    value._maxValue = max;
    return value;
}

template <class T, class Bound>
void ConfigurableValue<T, Bound>::SetValue(T value) {
    // Only the random type changes; a moving value keeps its type, and its next step starts from
    // the new number.
    if (_valueType == ValueTypes::Random) _valueType = ValueTypes::Normal;
    _normalValue = value;
}

template <class T, class Bound>
T ConfigurableValue<T, Bound>::Evaluate() const {
    switch (_valueType) {
        case ValueTypes::Random: return Draw();
        case ValueTypes::Increasing:
        case ValueTypes::Decreasing:
            // Starts a routine only when none is running, since two at once would double the
            // speed. After the bound is reached the routine ends, and a later read starts another,
            // which moves on only if `SetValue` has brought the number back.
            if (_change.Task.IsDone())
                _change.Task = RoutineController::StartRoutine(_change.AsOwner(), ChangeRoutine());
            // The last step can overshoot: from 9 with a speed of 4 and a maximum of 10, the
            // stored number is 13 and the read gives 10.
            return Limit(_normalValue, _minValue, _maxValue);
        default: return _normalValue;
    }
}

template <class T, class Bound>
T ConfigurableValue<T, Bound>::Draw() const {
    if (_newRandomEachTime) return DrawBetween(_minValue, _maxValue);
    // The kept draw is made at the first read and is not renewed when the bounds change later.
    if (!_cachedRandomValue) _cachedRandomValue = DrawBetween(_minValue, _maxValue);
    return *_cachedRandomValue;
}

template <class T, class Bound>
Routine ConfigurableValue<T, Bound>::ChangeRoutine() const {
    while (const std::optional<T> next = NextValue()) {
        _normalValue = *next;
        co_await NextPhysicsStep();
    }
}

template <class T, class Bound>
std::optional<T> ConfigurableValue<T, Bound>::NextValue() const {
    const double now = Measure(_normalValue);
    if (_valueType == ValueTypes::Increasing && now < Measure(_maxValue)) return _normalValue + _changeSpeed;
    if (_valueType == ValueTypes::Decreasing && now > Measure(_minValue)) {
        // Take (3, 0) falling by (2, 0) to length 0: it goes to (1, 0), then to (-1, 0), whose
        // length is no greater. The next would be (-3, 0), which is longer, so the change ends.
        // Plain numbers need no such test, as they pass below the minimum and stop.
        const T next = _normalValue - _changeSpeed;
        // A vector that steps through zero would grow again for ever.
        if (!IsVector<T> || Measure(next) <= now) return next;
    }
    return std::nullopt;
}

// The member templates are defined only here, so a further value type needs a line here as well as
// its `extern` line in the header.
template class ConfigurableValue<int>;
template class ConfigurableValue<float>;
template class ConfigurableValue<double, float>;
template class ConfigurableValue<Vector2>;
template class ConfigurableValue<Vector3>;

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
