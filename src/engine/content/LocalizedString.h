#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Codec.h"
#include "engine/core/Callback.h"

namespace engine {

/// The texts of one table in one language: the data asset strings/LANGUAGE/TABLE.
class StringTable : public Asset {
public:
    std::map<std::string, std::string> Entries;

    static void Describe(Type<StringTable>& type);
};

/// A text in the language that the setting "language" names, or in English where that has none.
/// In content: `table/key`, which is checked to exist.
struct LocalizedString {
    std::string Table;
    std::string Key;

    bool IsEmpty() const { return Key.empty(); }

    /// Calls back before it returns. An unknown entry is logged, and gives its key.
    void LookUp(const Callback<const std::string&>& callback) const;
};

/// The placeholders that the game puts into strings it formats, declared once where it fills them:
/// `const StringFills LevelNumbers{{"game/level", "game/level_finished"}, {"%LEVEL%"}};`. A string of a table, in any
/// language, that lacks one of the placeholders of its key, or holds one that nothing fills, is refused at its line as
/// the table loads; so is a table in English that lacks a string declared here.
class StringFills {
public:
    StringFills(std::initializer_list<std::string_view> keys, std::initializer_list<std::string_view> placeholders);

    /// Whether `string` is one of these, which the caller may fill.
    bool Declares(const LocalizedString& string) const;

    /// What the game fills into the string `key` of `table`: none for one that it shows as written.
    static std::vector<std::string> Of(std::string_view table, std::string_view key);
    /// The keys of `table` that the game formats.
    static std::vector<std::string> KeysOf(std::string_view table);

private:
    std::vector<std::string> _keys;
};

ENGINE_PLAIN_CODEC(LocalizedString);

}  // namespace engine
