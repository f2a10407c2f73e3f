#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The values a number of the settings may take, both ends included.
struct SettingRange {
    float Least = std::numeric_limits<float>::lowest();
    float Most = std::numeric_limits<float>::max();
};

/// Addresses, keys and ids: settings.yaml of the content folder, overlaid by the one in the data folder if there is
/// one. Nested names are joined by dots, as in "time.servers". A list replaces the whole list beneath it.
class Settings {
public:
    using Range = SettingRange;

    /// The settings of the running game, `Service<Settings>()`.
    Settings();
    /// Later files win. A missing file is skipped, and a malformed one is logged and left out whole.
    explicit Settings(const std::vector<std::string>& files);

    /// Whether a file gives the name a value or a section.
    bool Has(std::string_view name) const { return _values.contains(name); }

    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    /// A value that is not a finite number in the range is logged, and the value of an earlier file is used in its
    /// place, or else the fallback.
    float Number(std::string_view name, float fallback = 0, Range range = {}) const;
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
        std::string Origin;      ///< file:line
        bool IsSection = false;  ///< names with values stood here, which are no value of this name
    };
    /// What each file gave a name, the latest last.
    using Values = std::map<std::string, std::vector<Value>, std::less<>>;

    template <class T, class Read>
    T Parse(std::string_view name, T fallback, const std::string& kind, const Read& read) const;
    void Overlay(const std::string& file);

    Values _values;
};

}  // namespace engine
