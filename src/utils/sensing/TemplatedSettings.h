#pragma once

#include <bitset>

#include "engine/Core.h"
#include "foundation/Namespaces.h"

/// The getter of one setting of a `TemplatedSettings`. It gives the stored value itself, which may be the template's.
#define TEMPLATED_GETTER(Name)             \
    auto& Name() {                         \
        return Source(&Values::Name).Name; \
    }                                      \
    const auto& Name() const {             \
        return Source(&Values::Name).Name; \
    }                                      \
    static_assert(true)

/// The getter and the setter of one setting.
#define TEMPLATED_SETTING(Name)                    \
    void Set##Name(decltype(Values::Name) value) { \
        Set(&Values::Name, std::move(value));      \
    }                                              \
    TEMPLATED_GETTER(Name)

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// The data asset that holds one set of settings for many records to share.
template <class Settings>
class SettingsTemplate : public engine::Asset, public Settings {
public:
    static void Describe(engine::Type<SettingsTemplate>& type) {
        Settings::ForEach([&](std::string_view name, std::string_view, auto setting, const auto&... range) {
            type.Field(name, setting, range...);
        });
    }
};

/// A record that takes each setting from a shared template, unless it has set that one itself.
///
/// `Settings::ForEach` visits each setting with its property name, its field name and its member, and a setting of
/// numbers also with its range, which holds in the template and in the record alike. In content the record is a
/// template's path, or a map of `_template` and its own settings, under either of their names.
template <class Settings, class Template>
class TemplatedSettings {
public:
    engine::Ref<Template> _template;

    /// Stores the template's present values, which then outlast it.
    void ApplyTemplate() {
        if (!_template) return;
        Settings::ForEach([&](auto, auto, auto setting, const auto&...) { _own.*setting = Source(setting).*setting; });
    }
    void OnBeforeSerialize() { ApplyTemplate(); }
    void OnAfterDeserialize() {}

protected:
    using Values = Settings;

    template <class Value>
    Settings& Source(Value Settings::*setting) {
        return FollowsTemplate(setting) ? *_template : _own;
    }
    template <class Value>
    const Settings& Source(Value Settings::*setting) const {
        return FollowsTemplate(setting) ? *_template : _own;
    }
    template <class Value>
    void Set(Value Settings::*setting, std::type_identity_t<Value> value) {
        _own.*setting = std::move(value);
        _changed.set(FlagOf(setting));
    }

private:
    template <class Record>
    friend struct TemplatedSettingsCodec;

    /// A setting's flag is found by the setting's place in the record.
    template <class Value>
    std::size_t FlagOf(Value Settings::*setting) const {
        return reinterpret_cast<const char*>(&(_own.*setting)) - reinterpret_cast<const char*>(&_own);
    }
    template <class Value>
    bool FollowsTemplate(Value Settings::*setting) const {
        return _template && !_changed[FlagOf(setting)];
    }

    Settings _own;
    std::bitset<sizeof(Settings)> _changed;
};

/// Reads and copies a `TemplatedSettings`.
template <class Record>
struct TemplatedSettingsCodec {
    static void Read(Record& record, const engine::Node& node, engine::Reader& reader) {
        if (node.IsMap()) {
            for (const engine::Node& entry : node.AsMap()) ReadEntry(record, entry, reader);
        } else {
            ReadValue(record._template, node, reader);
        }
        record.OnBeforeSerialize();
    }

    static void Copy(Record& copy, const Record& original, const engine::Remap& remap) {
        copy._template = original._template;
        copy._changed = original._changed;
        Record::Values::ForEach([&]<class Value, class Settings>(auto, auto, Value Settings::*setting, const auto&...) {
            engine::Codec<Value>::Copy(copy._own.*setting, original._own.*setting, remap);
        });
        copy.OnBeforeSerialize();
    }

private:
    template <class Value>
    static void ReadValue(Value& value, const engine::Node& node, engine::Reader& reader) {
        engine::Codec<Value>::Read(value, node, reader);
    }

    static void ReadEntry(Record& record, const engine::Node& entry, engine::Reader& reader) {
        if (entry.Key() == "_template") return ReadValue(record._template, entry, reader);

        bool isKnown = false;
        Record::Values::ForEach(
            [&](std::string_view property, std::string_view field, auto setting, const auto&... range) {
                if (entry.Key() != property && entry.Key() != field) return;
                engine::ReadWithin(record._own.*setting, entry, reader, range...);
                record._changed.set(record.FlagOf(setting));
                isKnown = true;
            });
        if (!isKnown) entry.Fail(fmt::format("there is no setting '{}'", entry.Key()));
    }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
