#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "foundation/names/NameKey.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// The typed front of the key-value store. It keeps int, float, bool, text and `DateTime`; any other type, a double or
/// an enumeration too, throws "Type not supported". A key is text or a `GameValues` value.
class SaveController {
    template <class T>
    using Loaded = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;

public:
    static bool KeyExists(const NameKey& key);

    template <class T>
    static void Save(const NameKey& key, const T& value) {
        if constexpr (std::is_same_v<T, int>) {
            SaveInt(key.Text, value);
        } else if constexpr (std::is_same_v<T, float>) {
            SaveFloat(key.Text, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            SaveBool(key.Text, value);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            SaveDateTimte(key.Text, value);
        } else if constexpr (IsText<T>) {
            SaveString(key.Text, value);
        } else {
            RefuseType();
        }
    }

    /// The type of the default chooses how the entry is read. A stored date that does not parse throws.
    template <class T>
    static Loaded<T> Load(const NameKey& key, T defaultValue) {
        if constexpr (std::is_same_v<T, int>) {
            return LoadInt(key.Text, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return LoadFloat(key.Text, defaultValue);
        } else if constexpr (std::is_same_v<T, bool>) {
            return LoadBool(key.Text, defaultValue);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            return LoadDateTime(key.Text, defaultValue);
        } else if constexpr (IsText<T>) {
            return LoadString(key.Text, defaultValue);
        } else {
            RefuseType();
        }
    }

    /// Element i goes under the key followed by i. The tail of a longer array saved earlier stays.
    template <class T>
    static void SaveArray(const NameKey& key, const std::vector<T>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) Save<T>(ElementKey(key, i), values[i]);
    }

    /// Always as long as the default, whose elements stand in for those never saved.
    template <class T>
    static std::vector<T> LoadArray(const NameKey& key, std::vector<T> defaultValue) {
        for (std::size_t i = 0; i < defaultValue.size() && KeyExists(ElementKey(key, i)); ++i) {
            defaultValue[i] = Load<T>(ElementKey(key, i), defaultValue[i]);
        }
        return defaultValue;
    }

    /// Like `SaveArray`, but the old tail is deleted.
    template <class T>
    static void SaveList(const NameKey& key, const std::vector<T>& values) {
        SaveArray(key, values);
        DeleteElementsFrom(key, values.size());
    }

    /// As long as what was saved. The second parameter only names the type.
    template <class T>
    static std::vector<T> LoadList(const NameKey& key, const std::vector<T>& = {}) {
        std::vector<T> values;
        while (KeyExists(ElementKey(key, values.size()))) values.push_back(Load(ElementKey(key, values.size()), T{}));
        return values;
    }

private:
    template <class T>
    static constexpr bool IsText = std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T>;

    static std::string ElementKey(const NameKey& key, std::size_t index) { return key.Text + std::to_string(index); }
    static void DeleteElementsFrom(const NameKey& key, std::size_t index);
    [[noreturn]] static void RefuseType();

    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);
    static void SaveString(std::string_view key, std::string_view value);
    static void SaveBool(std::string_view key, bool value);
    static void SaveDateTimte(std::string_view key, engine::DateTime value);
    static int LoadInt(std::string_view key, int defaultValue);
    static float LoadFloat(std::string_view key, float defaultValue);
    static std::string LoadString(std::string_view key, std::string_view defaultValue);
    static bool LoadBool(std::string_view key, bool defaultValue);
    static engine::DateTime LoadDateTime(std::string_view key, engine::DateTime defaultValue);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
