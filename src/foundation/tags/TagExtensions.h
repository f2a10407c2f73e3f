#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/tags/Tag.h"

namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base::TagExtensions {

/// A scene object, or a component standing for its object.
using Receiver = engine::Ref<engine::SceneMember>;
using ObjectSet = std::vector<engine::Ref<engine::SceneObject>>;

// Questions about one object. They read its first set, whichever is current, and say no for none or an object without
// sets. A list holds tag assets or names.

/// Null where the other questions say no.
const std::vector<engine::Ref<Tag>>* FirstSetOf(Receiver receiver);
bool HasTag(Receiver receiver, TagQuery tag);
bool HasOnlyTag(Receiver receiver, TagQuery tag);

template <class TagOrName>
bool HasAnyTag(Receiver receiver, const std::vector<TagOrName>& tags) {
    return std::ranges::any_of(tags, [&](TagQuery tag) { return HasTag(receiver, tag); });
}

template <class TagOrName>
bool HasAllTags(Receiver receiver, const std::vector<TagOrName>& tags) {
    return FirstSetOf(receiver) && std::ranges::all_of(tags, [&](TagQuery tag) { return HasTag(receiver, tag); });
}

/// The first direct child that has the tag.
bool TryGetRootChildWithTag(const engine::Transform& root, TagQuery tag, engine::Ref<engine::Transform>& child);

// Searches among the objects whose current set holds the tag, inactive ones included. Each throws for a none tag.

engine::Ref<engine::SceneObject> FindWithTag(TagQuery tag);
bool TryFindWithTag(TagQuery tag, engine::Ref<engine::SceneObject>& found);
/// The registry's own set, which changes as objects come and go; null when there are none.
const ObjectSet* FindAllWithTag(TagQuery tag);
/// Hands out the set even when it has become empty.
bool TryFindAllWithTag(TagQuery tag, const ObjectSet*& found);

/// The receiver counts as its own child and parent.
bool FindChildWithTag(Receiver receiver, TagQuery tag, engine::Ref<engine::SceneObject>& found);
bool FindParentWithTag(Receiver receiver, TagQuery tag, engine::Ref<engine::SceneObject>& found);
bool FindParentWithAllTags(Receiver receiver, const std::vector<engine::Ref<Tag>>& tags,
                           engine::Ref<engine::SceneObject>& found);
bool FindParentWithAllTags(Receiver receiver, const std::vector<std::string>& names,
                           engine::Ref<engine::SceneObject>& found);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base::TagExtensions
