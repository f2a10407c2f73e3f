/*
 * Turns typed values into `std::any` and back, so that a method can be called with arguments whose
 * types are known only at run time. `Boxing` decides the form in which a type travels, and
 * `MakeValueKind` puts the matching functions for reading, copying and range checks into one
 * record for each type. `OperationThunk` unboxes the arguments, calls the method and boxes its
 * result. Both sides must go through `Boxing`, because `std::any_cast` accepts exactly the stored
 * type and converts nothing.
 */
#pragma once

#include <bit>

#include "engine/content/TypeInfo.h"

namespace engine {

/// Carries a value of type `T` through a `std::any`.
template <class T>
struct Boxing {
    using Stored = T;
    using Named = T;
    static constexpr bool IsReference = false;

    static std::any Box(const T& value) { return value; }
    // The reference points into `boxed`, so it is good only as long as that `std::any` keeps its
    // value.
    static const T& Unbox(const std::any& boxed) { return std::any_cast<const T&>(boxed); }
};

template <class T>
struct Boxing<Ref<T>> {
    using Stored = Ref<T>;
    using Named = T;
    static constexpr bool IsReference = true;

    // Handles of every class are stored as `Ref<Object>`, so that one cast finds them whatever `T`
    // the receiver asks for.
    static std::any Box(const Ref<T>& value) { return value.template As<Object>(); }
    static Ref<T> Unbox(const std::any& boxed) { return std::any_cast<const Ref<Object>&>(boxed).As<T>(); }
};

/// An object passed as `T&` travels as a handle.
template <std::derived_from<Object> T>
struct Boxing<T> {
    using Stored = Ref<T>;

    static std::any Box(const T& value) { return Ref<Object>(const_cast<T*>(&value)); }
    static T& Unbox(const std::any& boxed) { return *Boxing<Ref<T>>::Unbox(boxed); }
};

template <>
struct Boxing<std::string_view> : Boxing<std::string> {
    // The box gets its own copy of the text and does not depend on the viewed buffer. `Unbox`
    // comes from the string version.
    static std::any Box(std::string_view value) { return std::string(value); }
};

template <class T>
using BoxingOf = Boxing<std::remove_cvref_t<T>>;

namespace detail {

template <class T>
constexpr ValueKind MakeValueKind() {
    // A handle is recorded under the class it points to: `Ref<T>` gives the `typeid` of `T` with
    // `IsReference` true.
    ValueKind kind{&typeid(typename Boxing<T>::Named), Boxing<T>::IsReference, nullptr, nullptr};
    if constexpr (Readable<T>) {
        kind.Read = [](const Node& node, Reader& reader) {
            T value{};
            Codec<T>::Read(value, node, reader);
            return Boxing<T>::Box(value);
        };
        kind.Copy = [](const std::any& original, const Remap& remap) {
            T copy{};
            Codec<T>::Copy(copy, Boxing<T>::Unbox(original), remap);
            return Boxing<T>::Box(copy);
        };
    }
    if constexpr (!Boxing<T>::IsReference && Ranged<T>) {
        kind.FindOutside = [](const std::any& value, const ValueRange& range) {
            return engine::FindOutside(Boxing<T>::Unbox(value), range);
        };
        kind.IsFractional = Fractional<T>;
    }
    return kind;
}

// Being inline, there is one record for each type in the whole program, and its address can be
// kept.
template <class T>
inline const ValueKind KindOf = MakeValueKind<T>();

template <class... Parameters>
inline constexpr std::array<const ValueKind*, sizeof...(Parameters)> KindsOf{
    &KindOf<typename BoxingOf<Parameters>::Stored>...};

/// Methods are stored as members of `Object`, so that all classes share one thunk for each signature.
template <class Method, class Result, class... Parameters>
struct OperationThunk {
    // `arguments` must hold one entry for each parameter, in order. The count is not checked here.
    static std::any Call(const OperationInfo::MethodBytes& bytes, Object& target, std::span<const std::any> arguments) {
        // The indices pair each parameter with its argument: two parameters use `arguments[0]` and
        // `arguments[1]`. The stated return type keeps a returned reference from decaying into a
        // copy.
        const auto call = [&]<std::size_t... Index>(std::index_sequence<Index...>)->Result {
            return Invoke(target, std::bit_cast<Method>(bytes), BoxingOf<Parameters>::Unbox(arguments[Index])...);
        };
        if constexpr (std::is_void_v<Result>) {
            call(std::index_sequence_for<Parameters...>());
            return {};
        } else {
            return BoxingOf<Result>::Box(call(std::index_sequence_for<Parameters...>()));
        }
    }

    /// GCC's type check takes the adjusted `this` for an `Object`, which is wrong for a method of a second base.
    template <class... Arguments>
    __attribute__((no_sanitize("vptr"))) static Result Invoke(Object& target, Method method, Arguments&&... arguments) {
        return (target.*method)(std::forward<Arguments>(arguments)...);
    }

    static OperationInfo Describe(std::string_view name, Method method) {
        return {name, KindsOf<Parameters...>, std::bit_cast<OperationInfo::MethodBytes>(method), &Call};
    }
};

template <class T, class Class, class Result, class... Parameters>
OperationInfo DescribeOperation(std::string_view name, Result (Class::*method)(Parameters...)) {
    using Method = Result (Object::*)(Parameters...);
    // `method` may be inherited from a base that is not an `Object`. Going through `T` first gives
    // the compiler both relations and so the right `this` adjustment. The target of a call must
    // therefore really be a `T`.
    Result (T::*own)(Parameters...) = method;
    return OperationThunk<Method, Result, Parameters...>::Describe(name, static_cast<Method>(own));
}

template <class T, class Class, class Result, class... Parameters>
OperationInfo DescribeOperation(std::string_view name, Result (Class::*method)(Parameters...) const) {
    using Method = Result (Object::*)(Parameters...) const;
    Result (T::*own)(Parameters...) const = method;
    return OperationThunk<Method, Result, Parameters...>::Describe(name, static_cast<Method>(own));
}

}  // namespace detail

}  // namespace engine
