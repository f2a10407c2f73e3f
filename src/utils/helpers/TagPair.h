#pragma once

#include "foundation/tags/TagExtensions.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A value that holds for objects with one tag.
template <class T>
class TagPair {
public:
    TagPair() = default;
    TagPair(engine::Ref<helpful::Tag> tag, T value) : _tag(tag), _value(std::move(value)) {}

    engine::Ref<helpful::Tag> Tag() const { return _tag; }
    void SetTag(engine::Ref<helpful::Tag> tag) { _tag = tag; }
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

    static void Describe(engine::Type<TagPair>& type) {
        type.Field("_tag", &TagPair::_tag);
        type.Field("_value", &TagPair::_value);
    }

private:
    engine::Ref<helpful::Tag> _tag;
    T _value{};
};

namespace TagPairHelper {

/// Overwrites `value` with that of the first pair whose tag the object has, if there is one.
template <class T>
void GetValueFromArray(const std::vector<TagPair<T>>& tagPairs, engine::Ref<engine::SceneMember> object, T& value) {
    const auto applies = [&](const TagPair<T>& pair) { return helpful::TagExtensions::HasTag(object, pair.Tag()); };
    if (const auto pair = std::ranges::find_if(tagPairs, applies); pair != tagPairs.end()) value = pair->Value();
}

}  // namespace TagPairHelper

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
