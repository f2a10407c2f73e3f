#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Reader.h"
#include "engine/core/Enum.h"

namespace engine {

/// How a field of type `T` is read from content and copied into an instance. Numbers, text, named enumerations, maths
/// types, references, wired events, containers and every class with a `Describe` have one. For a type with a notation
/// of its own, specialise it:
///
///     static void Read(T& value, const Node& node, Reader& reader);
///     static void Copy(T& copy, const T& original, const Remap& remap);  // or derive from PlainCodec<T>
template <class T>
struct Codec;

template <class T>
concept Readable = requires(T& value, const Node& node, Reader& reader) {
    Codec<T>::Read(value, node, reader);
};

/// The base of codecs for values that hold no reference to a scene object or component.
template <class T>
struct PlainCodec {
    static void Copy(T& copy, const T& original, const Remap&) { copy = original; }
};

/// Declares the codec of a plain value whose `Read` is defined in a source file. Use it in namespace `engine`.
#define ENGINE_PLAIN_CODEC(T)                                         \
    template <>                                                       \
    struct Codec<T> : PlainCodec<T> {                                 \
        static void Read(T& value, const Node& node, Reader& reader); \
    }

namespace detail {
long long ReadInteger(const Node& node, long long lowest, long long highest);
int ReadEnum(const Node& node, const EnumTable& table);
}  // namespace detail

template <std::integral T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Node& node, Reader&) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) < sizeof(long long), T, long long>>;
        value = static_cast<T>(detail::ReadInteger(node, std::is_signed_v<T> ? Limits::min() : 0, Limits::max()));
    }
};

template <std::floating_point T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Node& node, Reader&) { value = static_cast<T>(node.AsNumber()); }
};

template <NamedEnum T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& value, const Node& node, Reader&) {
        value = static_cast<T>(detail::ReadEnum(node, EnumTable::Of<T>()));
    }
};

ENGINE_PLAIN_CODEC(bool);
ENGINE_PLAIN_CODEC(std::string);

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Reader& reader) {
        value = dynamic_cast<T*>(reader.Resolve(node, RefKind::Of<T>()));
    }
    static void Copy(Ref<T>& copy, const Ref<T>& original, const Remap& remap) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            copy = original;
        } else {
            copy = dynamic_cast<T*>(remap(dynamic_cast<Object*>(original.Get())));
        }
    }
};

template <Readable T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Node& node, Reader& reader) {
        if (!reader.TakeAppending()) values.clear();
        for (const Node& item : node.AsList()) {
            T value{};
            Codec<T>::Read(value, item, reader);
            values.push_back(std::move(value));
        }
    }
    static void Copy(std::vector<T>& copy, const std::vector<T>& original, const Remap& remap) {
        if constexpr (std::is_base_of_v<PlainCodec<T>, Codec<T>>) {
            copy = original;
        } else {
            copy.clear();
            copy.resize(original.size());
            for (std::size_t index = 0; index < copy.size(); ++index) {
                Codec<T>::Copy(copy[index], original[index], remap);
            }
        }
    }
};

/// A map is read on top of the present entries.
template <Readable T>
struct Codec<std::map<std::string, T>> {
    using Map = std::map<std::string, T>;

    static void Read(Map& values, const Node& node, Reader& reader) {
        for (const Node& entry : node.AsMap()) Codec<T>::Read(values[entry.Key()], entry, reader);
    }
    static void Copy(Map& copy, const Map& original, const Remap& remap) {
        copy.clear();
        for (const auto& [key, value] : original) Codec<T>::Copy(copy[key], value, remap);
    }
};

template <Readable T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
        if (node.IsNull()) return value.reset();
        Codec<T>::Read(value ? *value : value.emplace(), node, reader);
    }
    static void Copy(std::optional<T>& copy, const std::optional<T>& original, const Remap& remap) {
        if (!original) return copy.reset();
        Codec<T>::Copy(copy.emplace(), *original, remap);
    }
};

}  // namespace engine
