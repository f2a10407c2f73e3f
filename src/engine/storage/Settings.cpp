#include "engine/storage/Settings.h"

#include <yaml-cpp/yaml.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

/// An alias can make a map hold itself.
constexpr int MaxDepth = 8;

std::vector<std::string> ReadTexts(const YAML::Node& node) {
    if (node.IsNull()) return {};
    return node.IsSequence() ? node.as<std::vector<std::string>>() : std::vector{node.as<std::string>()};
}

template <class Visit>
void VisitLeaves(const YAML::Node& map, const std::string& prefix, int depth, const Visit& visit) {
    if (!map.IsMap()) throw YAML::Exception(map.Mark(), "expected names with values");
    if (depth > MaxDepth) throw YAML::Exception(map.Mark(), "nested too deeply");
    for (const auto& entry : map) {
        const std::string name = prefix + entry.first.as<std::string>();
        if (entry.second.IsMap())
            VisitLeaves(entry.second, name + ".", depth + 1, visit);
        else
            visit(name, entry.second, entry.first.Mark().line + 1);
    }
}

std::vector<std::string> SettingsFiles() {
    const EngineOptions& options = Engine::Options();
    std::vector<std::string> files(options.ContentFolders.rbegin(), options.ContentFolders.rend());
    if (!options.DataFolder.empty()) files.push_back(options.DataFolder);
    for (std::string& file : files) file += "/settings.yaml";
    return files;
}

}  // namespace

Settings::Settings() : Settings(SettingsFiles()) {}

Settings::Settings(const std::vector<std::string>& files) {
    for (const std::string& file : files) Overlay(file);
}

void Settings::Overlay(const std::string& file) {
    std::ifstream stream(file);
    if (!stream || stream.peek() == EOF) return;
    try {
        const YAML::Node root = YAML::Load(stream);
        if (root.IsNull()) return;
        Values values = _values;
        VisitLeaves(root, "", 0, [&](const std::string& name, const YAML::Node& node, int line) {
            values[name] = {ReadTexts(node), fmt::format("{}:{}", file, line)};
        });
        _values = std::move(values);
    } catch (const YAML::Exception& error) {
        Log::Error("{}:{}: {}", file, error.mark.line + 1, error.msg);
    }
}

std::string Settings::Text(std::string_view name, std::string_view fallback) const {
    if (!Has(name)) return std::string(fallback);
    const std::vector<std::string> texts = List(name);
    return texts.empty() ? "" : texts.front();
}

template <class T>
T Settings::Parse(std::string_view name, T fallback, const char* kind) const {
    const auto found = _values.find(name);
    if (found == _values.end()) return fallback;
    if (T value{}; YAML::convert<T>::decode(YAML::Node(Text(name)), value)) return value;
    Log::Error("{}: {} must be {}", found->second.Origin, name, kind);
    return fallback;
}

float Settings::Number(std::string_view name, float fallback) const {
    return Parse(name, fallback, "a number");
}

bool Settings::Flag(std::string_view name, bool fallback) const {
    return Parse(name, fallback, "true or false");
}

std::vector<std::string> Settings::List(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? std::vector<std::string>() : found->second.Texts;
}

std::map<std::string, std::string> Settings::Section(std::string_view name) const {
    const std::string prefix = std::string(name) + ".";
    std::map<std::string, std::string> section;
    for (const auto& [key, value] : _values)
        if (key.starts_with(prefix)) section[key.substr(prefix.size())] = Text(key);
    return section;
}

void Settings::SetList(std::string_view name, std::vector<std::string> texts) {
    _values[std::string(name)] = {std::move(texts), "settings"};
}

}  // namespace engine
