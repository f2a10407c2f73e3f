#pragma once

#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The values a number of the settings may take, both ends included.
struct SettingRange {
    float Least = std::numeric_limits<float>::lowest();
    float Most = std::numeric_limits<float>::max();
};

/// A setting that is one text. `Fault` says what is wrong with a text of the right form, or gives nothing.
struct TextSetting {
    std::string_view Name;
    std::string_view Fallback;
    std::string (*Fault)(const std::string& text) = nullptr;
};

/// A setting that is one number in its range. A whole one is written without a point.
struct NumberSetting {
    std::string_view Name;
    float Fallback = 0;
    SettingRange Range;
    bool Whole = false;
};

struct FlagSetting {
    std::string_view Name;
    bool Fallback = false;
};

/// A setting that is a list of texts; a single text is a list of one, and the fallback is an empty list.
struct ListSetting {
    std::string_view Name;
};

using AnySetting = std::variant<TextSetting, NumberSetting, FlagSetting, ListSetting>;

/// Addresses, keys and ids: settings.yaml of the content folder, overlaid by the one in the data folder if there is
/// one. Nested names are joined by dots, as in "time.servers". A list replaces the whole list beneath it.
class Settings {
public:
    using Range = SettingRange;

    /// The settings of the running game, `Service<Settings>()`, checked whole against the game's own table.
    Settings();
    /// Later files win. A missing file is skipped, and a malformed one is logged and left out whole.
    explicit Settings(const std::vector<std::string>& files);

    /// Checks every value that the files give a declared setting, so that a bad one is found when the files are read
    /// rather than when it is first used: each is logged with its file:line and name, and the value beneath it stands,
    /// or else the fallback. A name that none declares is kept, as `Undeclared`, and warned of with its file:line.
    void Check(std::span<const AnySetting> declared);
    /// "file:line: name" of each name that the files give and the table of the last `Check` does not declare.
    const std::vector<std::string>& Undeclared() const { return _undeclared; }

    /// Whether a file gives the name a value or a section.
    bool Has(std::string_view name) const { return _values.contains(name); }

    /// The value of a declared setting, or its fallback. A value of the wrong form that no check has dropped, as one
    /// that `Set` gave, is logged and passed over like a bad value of a file.
    std::string Read(const TextSetting& setting) const;
    float Read(const NumberSetting& setting) const;
    bool Read(const FlagSetting& setting) const;
    std::vector<std::string> Read(const ListSetting& setting) const;

    /// By name alone, for a name that is made as the game runs, such as one of the remote configuration.
    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    /// A value that is not a finite number in the range is logged, and the value of an earlier file is used in its
    /// place, or else the fallback.
    float Number(std::string_view name, float fallback = 0, Range range = {}) const;
    bool Flag(std::string_view name, bool fallback = false) const;
    /// A single value is a list of one.
    std::vector<std::string> List(std::string_view name) const;
    /// The texts under a name, by the rest of their own names; lists are left out.
    std::map<std::string, std::string> Section(std::string_view name) const;

    /// For this run only.
    void Set(std::string_view name, std::string text) { SetList(name, {std::move(text)}); }
    void SetList(std::string_view name, std::vector<std::string> texts);

private:
    struct Value {
        std::vector<std::string> Texts;
        std::string Origin;      ///< file:line
        bool IsSection = false;  ///< names with values stood here, which are no value of this name
        bool IsList = false;     ///< a list stood here, even of one text, which is no single value
    };
    /// What each file gave a name, the latest last.
    using Values = std::map<std::string, std::vector<Value>, std::less<>>;

    /// What a value lacks to serve a setting, as "must be ...", or nothing. Only a `whole` check asks the setting's
    /// `Fault`, which may look at the content.
    static std::string FaultOf(const AnySetting& setting, const Value& value, bool whole);
    /// The latest value of a setting that serves it; those above it are logged.
    const Value* Standing(const AnySetting& setting) const;
    void Overlay(const std::string& file);

    Values _values;
    std::vector<std::string> _undeclared;
};

}  // namespace engine
