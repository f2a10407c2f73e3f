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

namespace engine {
namespace {

std::vector<std::string> ReadTexts(const Node& node) {
    if (node.IsNull()) return {};
    if (!node.IsList()) return {node.AsText()};
    std::vector<std::string> texts;
    for (const Node& item : node.AsList()) texts.push_back(item.AsText());
    return texts;
}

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

std::vector<std::string> SettingsFiles() {
    const EngineOptions& options = Engine::Options();
    std::vector<std::string> files(options.ContentFolders.rbegin(), options.ContentFolders.rend());
    if (!options.DataFolder.empty()) files.push_back(options.DataFolder);
    for (std::string& file : files) file += "/settings.yaml";
    return files;
}

std::optional<float> ReadNumber(const std::string& text, Settings::Range range) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    // Compared as the float it becomes, so that "0.1" meets a least of 0.1f.
    const float number = float(value);
    if (!(number >= range.Least && number <= range.Most)) return std::nullopt;
    return number;
}

std::string NumberKind(Settings::Range range) {
    const bool bounded =
        range.Least > std::numeric_limits<float>::lowest() || range.Most < std::numeric_limits<float>::max();
    return bounded ? fmt::format("a number from {} to {}", range.Least, range.Most) : "a number";
}

}  // namespace

Settings::Settings() : Settings(SettingsFiles()) {}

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
                values[name].push_back({ReadTexts(node), node.Where()});
        });
        _values = std::move(values);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

std::string Settings::Text(std::string_view name, std::string_view fallback) const {
    const auto found = _values.find(name);
    if (found == _values.end()) return std::string(fallback);
    for (auto value = found->second.rbegin(); value != found->second.rend(); ++value) {
        // A null is an empty text.
        if (!value->IsSection && value->Texts.size() <= 1) return value->Texts.empty() ? "" : value->Texts.front();
        Log::Error("{}: {} must be a single text", value->Origin, name);
    }
    return std::string(fallback);
}

template <class T, class Read>
T Settings::Parse(std::string_view name, T fallback, const std::string& kind, const Read& read) const {
    const auto found = _values.find(name);
    if (found == _values.end()) return fallback;
    for (auto value = found->second.rbegin(); value != found->second.rend(); ++value) {
        if (!value->IsSection && value->Texts.size() == 1) {
            if (const std::optional<T> valid = read(value->Texts.front())) return *valid;
        }
        Log::Error("{}: {} must be {}", value->Origin, name, kind);
    }
    return fallback;
}

float Settings::Number(std::string_view name, float fallback, Range range) const {
    return Parse(name, fallback, NumberKind(range),
                 [range](const std::string& text) { return ReadNumber(text, range); });
}

bool Settings::Flag(std::string_view name, bool fallback) const {
    return Parse(name, fallback, "true or false", [](const std::string& text) -> std::optional<bool> {
        bool value = false;
        return YAML::convert<bool>::decode(YAML::Node(text), value) ? std::optional(value) : std::nullopt;
    });
}

std::vector<std::string> Settings::List(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) return {};
    for (auto value = found->second.rbegin(); value != found->second.rend(); ++value) {
        if (!value->IsSection) return value->Texts;
        Log::Error("{}: {} must be a list of texts", value->Origin, name);
    }
    return {};
}

std::map<std::string, std::string> Settings::Section(std::string_view name) const {
    const std::string prefix = std::string(name) + ".";
    std::map<std::string, std::string> section;
    for (const auto& [key, value] : _values)
        if (key.starts_with(prefix) && !value.back().IsSection) section[key.substr(prefix.size())] = Text(key);
    return section;
}

void Settings::SetList(std::string_view name, std::vector<std::string> texts) {
    const auto found = _values.find(name);
    std::vector<Value>& layers = found != _values.end() ? found->second : _values[std::string(name)];
    layers.push_back({std::move(texts), "settings"});
}

}  // namespace engine
