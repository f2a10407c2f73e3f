/*
 * Turns the settings.yaml files into one table of dotted names, in which a name keeps a layer for
 * each file that gave it a value, the latest last. Overlay adds one file to the table at a time,
 * Check drops the layers that cannot serve a declared setting, and the readers go through
 * Standing, which takes the latest layer that fits. FaultOf judges a value both at the check and
 * at the read, so the two agree on its form. The files must be overlaid before Check runs, since
 * it judges only the layers that are there.
 */
#include "engine/storage/Settings.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/content/Node.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/LoadBudget.h"
#include "engine/storage/SettingKeys.h"

namespace engine {
namespace {

// Null gives no texts and a single value gives one, so a list of one looks the same here as a
// single value. Overlay records the difference beside the texts, as IsList.
std::vector<std::string> ReadTexts(const Node& node) {
    if (node.IsNull()) return {};
    if (!node.IsList()) return {node.AsText()};
    std::vector<std::string> texts;
    for (const Node& item : node.AsList()) texts.push_back(item.AsText());
    return texts;
}

// Goes down the tree and hands over each name with its full path, a section before what it holds:
// a server under network is visited as "network", then as "network.server". The root starts at
// depth 0 with an empty prefix, and the depth limit bounds the recursion.
template <class Visit>
void VisitLeaves(const Node& map, const std::string& prefix, int depth, const Visit& visit) {
    if (!map.IsMap()) map.Fail("expected names with values");
    if (depth > LoadBudget::DeepestSettings) map.Fail("nested too deeply");
    for (const Node& entry : map.AsMap()) {
        const std::string name = prefix + entry.Key();
        // A section is visited too, so that names with values where one value is looked for can be told.
        visit(name, entry);
        if (entry.IsMap()) VisitLeaves(entry, name + ".", depth + 1, visit);
    }
}

// The order decides who wins, as later files lie on top. The content folders are taken in reverse,
// so the first one listed overrides the rest, and the data folder overrides them all: folders a
// and b with data folder d give b, a, d.
std::vector<std::string> SettingsFiles() {
    const EngineOptions& options = Engine::Options();
    std::vector<std::string> files(options.ContentFolders.rbegin(), options.ContentFolders.rend());
    if (!options.DataFolder.empty()) files.push_back(options.DataFolder);
    for (std::string& file : files) file += "/settings.yaml";
    return files;
}

std::optional<float> ReadNumber(std::string_view text, const NumberSetting& setting) {
    // As a whole number is written in YAML.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    if (setting.Whole) {
        long long whole = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        // The whole text must be used up. For a whole setting "1.5" stops at the point and is
        // refused, as is "10s" for either kind.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        value = double(whole);
    } else {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    }
    // Compared as the float it becomes, so that "0.1" meets a least of 0.1f.
    const float number = float(value);
    if (!(number >= setting.Range.Least && number <= setting.Range.Most)) return std::nullopt;
    return number;
}

// The YAML library decides what counts as a flag, so its other spellings, such as "yes" and "off",
// are taken too.
std::optional<bool> ReadFlag(const std::string& text) {
    bool value = false;
    return YAML::convert<bool>::decode(YAML::Node(text), value) ? std::optional(value) : std::nullopt;
}

std::string NumberKind(const NumberSetting& setting) {
    const SettingRange range = setting.Range;
    const bool bounded =
        range.Least > std::numeric_limits<float>::lowest() || range.Most < std::numeric_limits<float>::max();
    const std::string_view kind = setting.Whole ? "a whole number" : "a number";
    return bounded ? fmt::format("{} from {} to {}", kind, range.Least, range.Most) : std::string(kind);
}

std::string_view NameOf(const AnySetting& setting) {
    return std::visit([](const auto& declared) { return declared.Name; }, setting);
}

/// Whether a name is the setting, a section that holds it, or a name within it.
bool Touches(std::string_view name, std::string_view setting) {
    // The dot after the outer name is required, so "network.time" does not count as holding
    // "network.time_server", while "network" does.
    const auto within = [](std::string_view inner, std::string_view outer) {
        return inner.size() > outer.size() && inner.starts_with(outer) && inner[outer.size()] == '.';
    };
    return name == setting || within(setting, name) || within(name, setting);
}

}  // namespace

Settings::Settings() : Settings(SettingsFiles()) {
    Check(settings::All);
}

Settings::Settings(const std::vector<std::string>& files) {
    for (const std::string& file : files) Overlay(file);
}

void Settings::Overlay(const std::string& file) {
    // A pipe would hold the game before its menu until something wrote to it.
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) return;
    if (type != std::filesystem::file_type::regular) {
        Log::Error("{}: not a plain file, so its settings are left out", file);
        return;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream || stream.peek() == EOF) return;
    try {
        // The content's reader, so that aliases cannot make a small file stand for a huge tree.
        const Node root = Node::Parse({std::istreambuf_iterator<char>(stream), {}}, file);
        if (root.IsNull()) return;
        // The file is gathered into a copy that replaces the table only at the end. If an error is
        // thrown halfway, nothing of that file stays.
        Values values = _values;
        VisitLeaves(root, "", 0, [&](const std::string& name, const Node& node) {
            const auto earlier = _values.find(name);
            const bool wasSection = earlier != _values.end() && earlier->second.back().IsSection;
            if (wasSection && !node.IsMap())
                // The names beneath keep the values of the earlier files.
                Log::Error("{}: {} must be names with values", node.Where(), name);
            else if (node.IsMap())
                values[name].push_back({{}, node.Where(), true});
            else
                values[name].push_back({ReadTexts(node), node.Where(), false, node.IsList()});
        });
        _values = std::move(values);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

std::string Settings::FaultOf(const AnySetting& setting, const Value& value, bool whole) {
    const std::vector<std::string>& texts = value.Texts;
    const auto single = [&]() -> const std::string* {
        // Null has no texts and so gives no single value: it is a fault for a number or a flag,
        // though a text setting takes it as empty.
        return !value.IsSection && !value.IsList && texts.size() == 1 ? &texts.front() : nullptr;
    };
    const auto visit = [&]<class Declared>(const Declared& declared) -> std::string {
        if constexpr (std::is_same_v<Declared, TextSetting>) {
            // A null is an empty text.
            if (value.IsSection || value.IsList || texts.size() > 1) return "must be a single text";
            return whole && declared.Fault ? declared.Fault(texts.empty() ? "" : texts.front()) : "";
        } else if constexpr (std::is_same_v<Declared, NumberSetting>) {
            const std::string* text = single();
            return text && ReadNumber(*text, declared) ? "" : "must be " + NumberKind(declared);
        } else if constexpr (std::is_same_v<Declared, FlagSetting>) {
            const std::string* text = single();
            return text && ReadFlag(*text) ? "" : "must be true or false";
        } else {
            return value.IsSection ? "must be a list of texts" : "";
        }
    };
    return std::visit(visit, setting);
}

// Walks from the latest layer down and logs each one it passes over, so a bad value that stays in
// the table is logged at every read. The result points into the table and holds only until the
// layers of that name change.
const Settings::Value* Settings::Standing(const AnySetting& setting) const {
    const std::string_view name = NameOf(setting);
    const auto found = _values.find(name);
    if (found == _values.end()) return nullptr;
    for (auto value = found->second.rbegin(); value != found->second.rend(); ++value) {
        const std::string fault = FaultOf(setting, *value, false);
        if (fault.empty()) return &*value;
        Log::Error("{}: {} {}", value->Origin, name, fault);
    }
    return nullptr;
}

void Settings::Check(std::span<const AnySetting> declared) {
    for (const AnySetting& setting : declared) {
        const auto found = _values.find(NameOf(setting));
        if (found == _values.end()) continue;
        std::vector<Value> sound;
        // Goes from the earliest layer to the latest, so the last sound one is what stands beneath
        // a bad one. With a range of 0 to 60 and layers 5 then 99, the 99 is dropped and the
        // message names the origin of the 5.
        for (Value& value : found->second) {
            const std::string fault = FaultOf(setting, value, true);
            if (fault.empty()) {
                sound.push_back(std::move(value));
                continue;
            }
            // The value is not repeated: it may be a key.
            const std::string standing =
                sound.empty() ? "the game's own value" : fmt::format("the value of {}", sound.back().Origin);
            Log::Error("{}: {} {}; {} stands in its place", value.Origin, found->first, fault, standing);
        }
        // A name without layers must not stay, because other code takes the last layer of a name
        // without asking whether there is one.
        if (sound.empty())
            _values.erase(found);
        else
            found->second = std::move(sound);
    }

    // Only the outermost name that nothing reads is told of, not each name within it.
    _undeclared.clear();
    std::vector<std::string_view> unread;
    for (const auto& [name, layers] : _values) {
        if (std::ranges::any_of(declared, [&](const AnySetting& setting) { return Touches(name, NameOf(setting)); }))
            continue;
        // The map is sorted, so an outer name comes before the names within it. Others can fall
        // between, as "a-b" does between "a" and "a.b", hence the search through all the unread
        // names and not just the last.
        if (std::ranges::any_of(unread, [&](std::string_view outer) { return Touches(name, outer); })) continue;
        unread.push_back(name);
        for (const Value& value : layers) {
            _undeclared.push_back(fmt::format("{}: {}", value.Origin, name));
            Log::Warning("{}: no part of the game reads the setting {}", value.Origin, name);
        }
    }
}

std::string Settings::Read(const TextSetting& setting) const {
    const Value* value = Standing(setting);
    if (!value) return std::string(setting.Fallback);
    return value->Texts.empty() ? "" : value->Texts.front();
}

float Settings::Read(const NumberSetting& setting) const {
    const Value* value = Standing(setting);
    // Standing has already read this text against the same setting, so there is one text and it
    // gives a number.
    return value ? *ReadNumber(value->Texts.front(), setting) : setting.Fallback;
}

bool Settings::Read(const FlagSetting& setting) const {
    const Value* value = Standing(setting);
    return value ? *ReadFlag(value->Texts.front()) : setting.Fallback;
}

std::vector<std::string> Settings::Read(const ListSetting& setting) const {
    const Value* value = Standing(setting);
    return value ? value->Texts : std::vector<std::string>{};
}

std::string Settings::Text(std::string_view name, std::string_view fallback) const {
    return Read(TextSetting{name, fallback});
}

float Settings::Number(std::string_view name, float fallback, Range range) const {
    return Read(NumberSetting{name, fallback, range});
}

bool Settings::Flag(std::string_view name, bool fallback) const {
    return Read(FlagSetting{name, fallback});
}

std::vector<std::string> Settings::List(std::string_view name) const {
    return Read(ListSetting{name});
}

// The dot in the prefix keeps out names that merely begin alike. Deeper names keep their dots:
// "a.b.c" in section "a" is listed as "b.c".
std::map<std::string, std::string> Settings::Section(std::string_view name) const {
    const std::string prefix = std::string(name) + ".";
    std::map<std::string, std::string> section;
    for (const auto& [key, value] : _values)
        if (key.starts_with(prefix) && !value.back().IsSection && !value.back().IsList)
            section[key.substr(prefix.size())] = Text(key);
    return section;
}

// Adds a layer on top and leaves those of the files beneath, so a text of the wrong form falls
// back to them when read.
void Settings::SetList(std::string_view name, std::vector<std::string> texts) {
    const auto found = _values.find(name);
    std::vector<Value>& layers = found != _values.end() ? found->second : _values[std::string(name)];
    layers.push_back({std::move(texts), "settings"});
}

}  // namespace engine
