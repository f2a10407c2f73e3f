#pragma once

#include <fmt/format.h>

#include <concepts>

#include "engine/content/Boxing.h"
#include "engine/content/MathCodecs.h"

/// Lets content name a component or asset class. Put it in the class's source file, inside its namespace.
#define ENGINE_REGISTER(Class) \
    static const ::engine::TypeRegistration Registered##Class(#Class, &::engine::TypeOf<Class>)

namespace engine {

class Component;

template <class T>
const TypeInfo& TypeOf();

/// Picks one of several overloads for `Type::Operation`: `Overload<int>(&Tweener::Play)`.
template <class... Parameters>
inline constexpr auto Overload =
    []<class Result, class Class>(Result (Class::*method)(Parameters...)) { return method; };

namespace detail {

template <class T>
void ReadErased(void* field, const Node& node, Reader& reader) {
    Codec<T>::Read(*static_cast<T*>(field), node, reader);
}

/// Reads into a copy, so that a value outside the range leaves the field as it was.
template <class T>
std::optional<double> ReadWithinErased(void* field, const Node& node, Reader& reader, const ValueRange& range) {
    T value = *static_cast<const T*>(field);
    Codec<T>::Read(value, node, reader);
    std::optional<double> outside = FindOutside(value, range);
    if (!outside) *static_cast<T*>(field) = std::move(value);
    return outside;
}

template <class T>
std::optional<double> FindOutsideErased(const void* field, const ValueRange& range) {
    return FindOutside(*static_cast<const T*>(field), range);
}

/// The objects that a field of references names, for checking their kind.
template <class T>
struct NamedBy;

template <class T>
struct NamedBy<Ref<T>> {
    static std::vector<const Object*> Of(const void* field) {
        const Ref<T>& reference = *static_cast<const Ref<T>*>(field);
        if (!reference) return {};
        return {dynamic_cast<const Object*>(reference.Get())};
    }
};

template <class T>
struct NamedBy<std::vector<Ref<T>>> {
    static std::vector<const Object*> Of(const void* field) {
        std::vector<const Object*> named;
        for (const Ref<T>& reference : *static_cast<const std::vector<Ref<T>>*>(field))
            named.push_back(reference ? dynamic_cast<const Object*>(reference.Get()) : nullptr);
        return named;
    }
};

/// A reference that holds a path and loads what it names on demand.
template <class T>
concept LoadsLazily = requires(const T& reference) {
    { reference.Reference() } -> std::same_as<const AssetReference&>;
};

template <class T>
void CopyErased(void* copy, const void* original, const Remap& remap) {
    Codec<T>::Copy(*static_cast<T*>(copy), *static_cast<const T*>(original), remap);
}

/// The class whose `Describe` this is: the class itself, or the base from which it inherits one.
template <class T>
T* DescribedBy(void (*)(Type<T>&));

/// A hook that `T` leaves alone is still a member of `Component`. A private override cannot be named, and counts too.
template <class T>
struct HookProbe : T {
    using Inherited = void (Component::*)();

    template <class Self = HookProbe>
    static constexpr TypeInfo::Hooks Used() {
        return {!requires {requires std::is_same_v<decltype(&Self::FrameStep), Inherited>;
    }
    , !requires { requires std::is_same_v<decltype(&Self::LateFrameStep), Inherited>; }
    , !requires { requires std::is_same_v<decltype(&Self::PhysicsStep), Inherited>; }
};
}  // namespace detail
};  // namespace engine

}  // namespace detail

/// Reads the value of a notation, held to `range` as a declared field is: a notation that stands for a field must not
/// let through what the field's own key refuses. The fault names the notation's key.
template <class T>
void ReadWithin(T& value, const Node& node, Reader& reader, const ValueRange& range = ranges::Default) {
    T read = value;
    Codec<T>::Read(read, node, reader);
    if constexpr (detail::Ranged<T>) {
        if (const std::optional<double> outside = FindOutside(read, range))
            node.Fail(
                fmt::format("{}: {}", node.Key().empty() ? "a number" : node.Key(), DescribeOutside(*outside, range)));
    }
    value = std::move(read);
}

/// The one declaration of a class's fields and operations, which loading, copying, wiring and look-up by name all use.
/// A class that adds nothing to its base needs no `Describe` of its own. Names must be string literals.
///
///     void Hammer::Describe(engine::Type<Hammer>& type) {
///         type.Extends<Obstacle>();
///         type.Field("Speed", &Hammer::Speed);
///         type.Operation("Swing", &Hammer::Swing);
///     }
///     ENGINE_REGISTER(Hammer);
template <class T>
class Type {
public:
    /// Takes over all that a base declared. It comes first, and is implied for `Component` and `Asset` themselves.
    template <class Base>
    Type& Extends() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
        char Base::*inBase = std::bit_cast<char Base::*>(std::ptrdiff_t{0});
        _info.Inherit(TypeOf<Base>(), OffsetOf(inBase));
        return *this;
    }

    /// A value that content sets and instantiating copies. A field of fractional numbers says what they can be, with
    /// the overload below: no single range fits a size, a share and an angle alike.
    template <class Value, class Class>
    Type& Field(std::string_view name, Value Class::*member) {
        static_assert(!detail::Fractional<Value>,
                      "a field of fractional numbers declares the range they can take: Field(name, member, range)");
        static_assert(Readable<Value>, "this field's type needs a Describe, an ENGINE_ENUM or a Codec");
        FieldInfo field{name, OffsetOf(member), &detail::ReadErased<Value>, &detail::CopyErased<Value>};
        if constexpr (Boxing<Value>::IsReference) {
            field.IsNone = [](const void* value) { return !*static_cast<const Value*>(value); };
        }
        if constexpr (requires { detail::NamedBy<Value>::Of; }) field.Named = &detail::NamedBy<Value>::Of;
        if constexpr (detail::LoadsLazily<Value>) {
            field.Lazy = [](const void* value) { return &static_cast<const Value*>(value)->Reference(); };
        }
        _info.AddField(std::move(field));
        return *this;
    }

    /// A field of numbers that content may set only within `range`: `type.Field("Size", &Box::Size, ranges::Sizes)`.
    /// An infinite default, which leaves a limit open, widens the range to take it.
    template <class Value, class Class>
    Type& Field(std::string_view name, Value Class::*member, const ValueRange& range) {
        static_assert(Readable<Value> && detail::Ranged<Value>, "only a field of numbers has a range");
        _info.AddField({.Name = name,
                        .Offset = OffsetOf(member),
                        .Read = &detail::ReadErased<Value>,
                        .Copy = &detail::CopyErased<Value>,
                        .Range = range,
                        .FindOutside = &detail::FindOutsideErased<Value>,
                        .ReadWithin = &detail::ReadWithinErased<Value>});
        return *this;
    }

    /// Makes the reference just declared one that content must give: an object or asset that leaves it none is
    /// refused as its file loads, rather than failing on every frame that uses it.
    Type& Needed() {
        _info.MarkLastFieldNeeded();
        return *this;
    }

    /// Makes the reference, or list of references, just declared one that must name a `kind` of template: a level, a
    /// vehicle to drive. Content that names another is refused at the line that names it. A reference that loads its
    /// template only where it is used has the template read for this as the line is read.
    Type& Kind(const ReferenceKind& kind) {
        _info.MarkLastFieldKind(kind);
        return *this;
    }

    /// Makes the class one that a whole level holds once, as its road, its course or the managers of a run: a template
    /// that holds one is refused where a component copies its template during play (`CopiedPiece`), since each copy
    /// would lay another level over the first.
    Type& MarksLevel() {
        _info._marksLevel = true;
        return *this;
    }

    /// A key that is only a shorter notation: `read` sets declared fields from it.
    Type& Notation(std::string_view name, void (*read)(T& instance, const Node& node, Reader& reader)) {
        _info._fields.push_back(
            {.Name = name, .ReadNotation = [read](void* instance, const Node& node, Reader& reader) {
                 read(*static_cast<T*>(instance), node, reader);
             }});
        return *this;
    }

    /// The field or notation that takes a value written bare, where a map of fields would stand.
    Type& Bare(std::string_view name) {
        _info._bareField = name;
        return *this;
    }

    /// A member function that wired events can call. Overloads are declared one by one under the same name.
    template <class Method>
    Type& Operation(std::string_view name, Method method) {
        _info.AddOperation(detail::DescribeOperation<T>(name, method));
        return *this;
    }

    /// Makes the whole number `argument` of the operation just declared pick one of the things, named `noun`, that
    /// `count` says the target holds: `type.Operation("StartTween", ...).Picks("tweens", &Tweener::TweenCount)`. A call
    /// that content wires with a fixed number outside them is refused at its line once the file is whole, rather than
    /// doing nothing in play. A count of none leaves the number to what the target does with it.
    template <class Count>
    Type& Picks(std::string_view noun, Count count, std::size_t argument = 0) {
        _info.MarkLastOperationPicking({argument, noun, [count](const Object& target) -> std::optional<std::size_t> {
                                            return count(dynamic_cast<const T&>(target));
                                        }});
        return *this;
    }

    /// Like `Picks`, for a whole number that is the id of one of the things that `ids` says there are, such as a player
    /// of the input map: `type.Operation("Initialize", ...).PicksId("players of the input map", ids)`.
    template <class Ids>
    Type& PicksId(std::string_view noun, Ids ids, std::size_t argument = 0) {
        _info.MarkLastOperationPicking(
            {.Argument = argument, .Noun = noun, .Ids = [ids](const Object& target) -> std::optional<std::vector<int>> {
                 return ids(dynamic_cast<const T&>(target));
             }});
        return *this;
    }

    /// Like `Picks`, for a text that names one of the things that `names` says there are, such as a tween by its id.
    template <class Names>
    Type& PicksNamed(std::string_view noun, Names names, std::size_t argument = 0) {
        _info.MarkLastOperationPicking(
            {.Argument = argument,
             .Noun = noun,
             .Names = [names](const Object& target) -> std::optional<std::vector<std::string>> {
                 return names(dynamic_cast<const T&>(target));
             }});
        return *this;
    }

    /// A value reached by name at run time. Wired events call its setter as the operation `name`.
    template <class Getter, class Setter>
    Type& Property(std::string_view name, Getter getter, Setter setter) {
        _info.AddProperty(detail::DescribeOperation<T>(name, getter), detail::DescribeOperation<T>(name, setter));
        return *this;
    }

    template <class Getter>
    Type& Property(std::string_view name, Getter getter) {
        _info.AddProperty(detail::DescribeOperation<T>(name, getter), std::nullopt);
        return *this;
    }

    /// Components with a lower order run each of their hooks earlier. The default is 0.
    Type& ExecutionOrder(int order) {
        _info._executionOrder = order;
        return *this;
    }

    /// Lets content write this component as a key of its scene object, like `position`.
    Type& ObjectKey(std::string_view key) {
        _info._objectKey = key;
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    explicit Type(TypeInfo& info) : _info(info) {
        using Described = std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>;
        if constexpr (std::is_same_v<Described, T>) {
            ExtendRoot<Component>();
            ExtendRoot<Asset>();
            T::Describe(*this);
            // A record is made without the engine, so its defaults are known at once.
            if constexpr (!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
                const T prototype{};
                _info.FollowDefaults(&prototype);
            }
        } else {
            Extends<Described>();
        }
        if constexpr (std::is_base_of_v<Object, T> && requires { new T(); }) {
            _info._create = []() -> Object* { return new T(); };
        }
        if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>) {
            _info._hooks = {true, true, true};
        } else if constexpr (std::is_base_of_v<Component, T>) {
            _info._hooks = detail::HookProbe<T>::Used();
        }
    }

    template <class Root>
    void ExtendRoot() {
        if constexpr (std::is_base_of_v<Root, T> && !std::is_same_v<Root, T>) Extends<Root>();
    }

    /// On every platform the game runs on, a pointer to a data member is its offset.
    template <class Value, class Class>
    static std::ptrdiff_t OffsetOf(Value Class::*member) {
        return std::bit_cast<std::ptrdiff_t>(static_cast<Value T::*>(member));
    }

    TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeOf() {
    static TypeInfo info(typeid(T));
    static const Type<T> description(info);
    return info;
}

/// A plain record with a `Describe` is written as a map of its fields.
template <class T>
requires(!std::is_base_of_v<Object, T> && requires { &T::Describe; }) struct Codec<T> {
    static void Read(T& value, const Node& node, Reader& reader) { reader.ReadFields(TypeOf<T>(), &value, node); }
    static void Copy(T& copy, const T& original, const Remap& remap) {
        TypeOf<T>().CopyFields(&copy, &original, remap);
    }
};

}  // namespace engine
