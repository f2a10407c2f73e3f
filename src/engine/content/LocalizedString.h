#pragma once

#include <map>
#include <string>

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

ENGINE_PLAIN_CODEC(LocalizedString);

}  // namespace engine
