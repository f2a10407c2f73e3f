#include "engine/content/LocalizedString.h"

#include "engine/content/Content.h"
#include "engine/core/Service.h"
#include "engine/storage/SettingKeys.h"

namespace engine {
namespace {

constexpr std::string_view BaseLanguage = "en";

const std::string* FindText(const LocalizedString& entry, std::string_view language) {
    const std::string path = fmt::format("strings/{}/{}", language, entry.Table);
    const Ref<StringTable> table = Content::Exists(path) ? Content::Load<StringTable>(path) : nullptr;
    if (!table) return nullptr;
    const auto found = table->Entries.find(entry.Key);
    return found == table->Entries.end() ? nullptr : &found->second;
}

}  // namespace

void StringTable::Describe(Type<StringTable>& type) {
    type.Field("Entries", &StringTable::Entries);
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
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) node.Fail("expected table/key");
    value = {name.substr(0, slash), name.substr(slash + 1)};
    if (!FindText(value, BaseLanguage)) node.Fail(fmt::format("there is no string '{}'", name));
}

}  // namespace engine
