/*
 * Finds the text of a `table/key` in the language of the settings, and holds string tables to the
 * placeholders that the game fills in. `StringFills` objects write to one shared map, which
 * `ReadEntries` consults as a table loads, so a declaration made after that load plays no part in
 * its checks. `LookUp` tries the set language, then English, then gives the bare key. A reference
 * read from content is tested against English alone, the language that lookups fall back to.
 */
#include "engine/content/LocalizedString.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/content/Reader.h"
#include "engine/content/Type.h"
#include "engine/core/Service.h"
#include "engine/storage/SettingKeys.h"

namespace engine {
namespace {

constexpr std::string_view BaseLanguage = "en";

// Null stands for a missing table as well as a missing key, so a caller can try another language
// in both cases. Table `game` in `de` is sought at `strings/de/game`.
const std::string* FindText(const LocalizedString& entry, std::string_view language) {
    const std::string path = fmt::format("strings/{}/{}", language, entry.Table);
    const Ref<StringTable> table = Content::Exists(path) ? Content::Load<StringTable>(path) : nullptr;
    if (!table) return nullptr;
    const auto found = table->Entries.find(entry.Key);
    return found == table->Entries.end() ? nullptr : &found->second;
}

/// Each `table/key` that the game formats, with what it puts in.
std::map<std::string, std::vector<std::string>, std::less<>>& Declared() {
    // A static inside the function is built at the first call, so a `StringFills` at namespace
    // scope in another source file can register whatever the order in which globals are set up.
    static std::map<std::string, std::vector<std::string>, std::less<>> declared;
    return declared;
}

bool IsNameCharacter(char c) {
    // `isalnum` is undefined for a negative value, which a byte of a non-ASCII letter is where
    // `char` is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The placeholders that a text holds: `%NAME%`, and any `{...}`, which some other game would fill.
std::vector<std::string> PlaceholdersIn(std::string_view text) {
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t end = std::string_view::npos;
        if (text[at] == '%') {
            end = at + 1;
            while (end < text.size() && IsNameCharacter(text[end])) ++end;
            // A percent sign that opens no closed name is plain text: in `100% of %NAME%` a space
            // follows the first, so the scan moves on one character and still finds `%NAME%`.
            if (end == at + 1 || end == text.size() || text[end] != '%') continue;
        } else if (text[at] == '{') {
            end = text.find('}', at);
            if (end == std::string_view::npos) continue;
        } else {
            continue;
        }
        found.emplace_back(text.substr(at, end + 1 - at));
        // Skipping the closing sign keeps it from opening another placeholder: `%A%B%` holds `%A%`
        // but no `%B%`.
        at = end;
    }
    return found;
}

/// The table and the language of a file strings/LANGUAGE/TABLE.yaml, from where `node` stands in it.
std::pair<std::string, std::string> TableAndLanguageOf(const Node& node) {
    std::string path = node.Where();
    // `strings/en/game.yaml:3` loses its line number here, then gives `game` as the table and `en`
    // as the language.
    path.erase(path.rfind(':'));
    const std::size_t slash = path.rfind('/');
    std::string table = path.substr(slash == std::string::npos ? 0 : slash + 1);
    table.erase(std::min(table.rfind('.'), table.size()));
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
    return {table, folder.substr(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/') + 1)};
}

void ReadEntries(StringTable& strings, const Node& node, Reader&) {
    strings.Entries.clear();
    const auto [table, language] = TableAndLanguageOf(node);
    for (const Node& entry : node.AsMap()) {
        const std::string& text = entry.AsText();
        const std::vector<std::string> fills = StringFills::Of(table, entry.Key());
        for (const std::string& placeholder : PlaceholdersIn(text)) {
            if (std::ranges::find(fills, placeholder) == fills.end()) {
                entry.Fail(fmt::format("{}: nothing fills {} into this string", entry.Key(), placeholder));
            }
        }
        // With `%LEVEL%` declared, `Level %LVL%` fails in the loop above and a plain `Level` fails
        // here.
        for (const std::string& fill : fills) {
            if (text.find(fill) == std::string::npos) {
                entry.Fail(fmt::format("{}: this string lacks {}, which the game fills in", entry.Key(), fill));
            }
        }
        strings.Entries[entry.Key()] = text;
    }
    // Other languages may lack strings, since `LookUp` falls back to English key by key; English
    // has nothing behind it.
    if (language != BaseLanguage) return;
    for (const std::string& key : StringFills::KeysOf(table)) {
        if (!strings.Entries.contains(key))
            node.Fail(fmt::format("there is no string '{}', which the game shows", key));
    }
}

}  // namespace

void StringTable::Describe(Type<StringTable>& type) {
    type.Notation("Entries", &ReadEntries);
}

StringFills::StringFills(std::initializer_list<std::string_view> keys,
                         std::initializer_list<std::string_view> placeholders) {
    for (const std::string_view key : keys) {
        _keys.emplace_back(key);
        // The entry is made even when there are no placeholders, so `KeysOf` still lists the
        // string as required. A key declared twice gathers the placeholders of both.
        std::vector<std::string>& fills = Declared()[_keys.back()];
        for (const std::string_view placeholder : placeholders) fills.emplace_back(placeholder);
    }
}

bool StringFills::Declares(const LocalizedString& string) const {
    return std::ranges::find(_keys, fmt::format("{}/{}", string.Table, string.Key)) != _keys.end();
}

std::vector<std::string> StringFills::Of(std::string_view table, std::string_view key) {
    const auto found = Declared().find(fmt::format("{}/{}", table, key));
    return found == Declared().end() ? std::vector<std::string>{} : found->second;
}

std::vector<std::string> StringFills::KeysOf(std::string_view table) {
    std::vector<std::string> keys;
    for (const auto& [name, fills] : Declared()) {
        // The slash test keeps `game` from claiming `game2/level`, and the size test before it
        // keeps the index in range.
        if (name.size() > table.size() && name.starts_with(table) && name[table.size()] == '/') {
            keys.push_back(name.substr(table.size() + 1));
        }
    }
    return keys;
}
ENGINE_REGISTER(StringTable);

void LocalizedString::LookUp(const Callback<const std::string&>& callback) const {
    if (IsEmpty()) return callback("");
    const std::string* text = FindText(*this, Service<Settings>().Read(settings::Language));
    if (!text) text = FindText(*this, BaseLanguage);
    if (!text) Log::Error("there is no string '{}/{}'", Table, Key);
    callback(text ? *text : Key);
}

void Codec<LocalizedString>::Read(LocalizedString& value, const Node& node, Reader&) {
    value = {};
    if (node.IsNull()) return;
    const std::string& name = node.AsText();
    // The last slash divides the name: `game/level` becomes table `game` and key `level`.
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) node.Fail("expected table/key");
    value = {name.substr(0, slash), name.substr(slash + 1)};
    if (!FindText(value, BaseLanguage)) node.Fail(fmt::format("there is no string '{}'", name));
}

}  // namespace engine
