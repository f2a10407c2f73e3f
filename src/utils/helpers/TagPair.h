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
        // The field that holds the pairs gives their values its own range.
        type.Field("_value", &TagPair::_value, engine::ranges::Default);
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

namespace engine::detail {

/// A pair's value stands in for a plain field of the same meaning, so the field that holds the pairs bounds it.
template <Ranged T>
struct RangedNumbers<Tavrolin::Scripts::HelpfulScripts::Utils::TagPair<T>> {
    static constexpr bool IsFloating = RangedNumbers<T>::IsFloating;
    template <class Test>
    static std::optional<double> Find(const Tavrolin::Scripts::HelpfulScripts::Utils::TagPair<T>& pair,
                                      const Test& outside) {
        return RangedNumbers<T>::Find(pair.Value(), outside);
    }
};

}  // namespace engine::detail
