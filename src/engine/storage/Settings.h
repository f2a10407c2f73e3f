#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Addresses, keys and ids: settings.yaml of the content folder, overlaid by the one in the data folder if there is
/// one. Nested names are joined by dots, as in "time.servers". A list replaces the whole list beneath it.
class Settings {
public:
    /// The settings of the running game, `Service<Settings>()`.
    Settings();
    /// Later files win. A missing file is skipped, and a malformed one is logged and left out whole.
    explicit Settings(const std::vector<std::string>& files);

    bool Has(std::string_view name) const { return _values.contains(name); }

    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    /// A value of the wrong kind is logged, and gives the fallback.
    float Number(std::string_view name, float fallback = 0) const;
    bool Flag(std::string_view name, bool fallback = false) const;
    /// A single value is a list of one.
    std::vector<std::string> List(std::string_view name) const;
    /// The texts under a name, by the rest of their own names.
    std::map<std::string, std::string> Section(std::string_view name) const;

    /// For this run only.
    void Set(std::string_view name, std::string text) { SetList(name, {std::move(text)}); }
    void SetList(std::string_view name, std::vector<std::string> texts);

private:
    struct Value {
        std::vector<std::string> Texts;
        std::string Origin;  ///< file:line
    };
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    T Parse(std::string_view name, T fallback, const char* kind) const;
    void Overlay(const std::string& file);

    Values _values;
};

}  // namespace engine
