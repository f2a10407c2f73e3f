#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose values content and code can name in text. Values are integer literals.
///
///     ENGINE_ENUM(GroundType, Default, Asphalt, Sand = 5);
#define ENGINE_ENUM(Name, ...) ENGINE_DETAIL_ENUM(, Name, __VA_ARGS__)

/// `ENGINE_ENUM` for use inside a class.
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_DETAIL_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_DETAIL_ENUM(Specifier, Name, ...)                 \
    enum class Name : int { __VA_ARGS__ };                       \
    Specifier constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                     \
    }                                                            \
    static_assert(true)

namespace engine {

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumDeclaration(value);
};

/// The names and values of one enumeration.
class EnumTable {
public:
    struct Entry {
        std::string_view Name;
        int Value = 0;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum T>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(T{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

/// The value's name, or its number when it has none.
template <NamedEnum T>
std::string EnumName(T value) {
    return EnumTable::Of<T>().NameOf(static_cast<int>(value));
}

/// The value of exactly this name.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<T>().ValueOf(name);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

/// Every value, in the order declared.
template <NamedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const EnumTable::Entry& entry : EnumTable::Of<T>().Entries()) values.push_back(static_cast<T>(entry.Value));
    return values;
}

}  // namespace engine
