/*
 * Keeps the shared `TagRegistry` in step with the tags of a component's current set. The edits
 * here go through `Change`, which takes the object out under the old tags, applies the edit and
 * enters it under the new ones. `Created` picks the start set and opens this traffic and
 * `Destroyed` closes it. Outside that span `Register` and `Unregister` do nothing, so an edit
 * alters only the sets.
 */
#include "foundation/tags/TagsComponent.h"

#include <algorithm>

#include "engine/Core.h"
#include "foundation/tags/TagRegistry.h"

namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base {

using namespace engine;

ENGINE_REGISTER(Tag);

void TagsSet::Describe(Type<TagsSet>& type) {
    type.Field("_setName", &TagsSet::_setName);
    type.Field("_tags", &TagsSet::_tags);
    type.Bare("_tags");
}

void TagsComponent::Describe(Type<TagsComponent>& type) {
    type.Field("_tagsSets", &TagsComponent::_tagsSets);
    type.Field("_startTagsSetIndex", &TagsComponent::_startTagsSetIndex, engine::ranges::Indices);
    const auto sets = [](const TagsComponent& tags) { return tags._tagsSets.size(); };
    type.Operation("SetTags", &TagsComponent::SetTags).Picks("tag sets", sets, 1);
    type.Operation("AddTag", &TagsComponent::AddTag).Picks("tag sets", sets, 1);
    type.Operation("RemoveAllTags", &TagsComponent::RemoveAllTags).Picks("tag sets", sets);
    type.Operation("SwitchSet", &TagsComponent::SwitchSet).Picks("tag sets", sets);
    type.Operation("RemoveTag", Overload<Ref<Tag>, int>(&TagsComponent::RemoveTag)).Picks("tag sets", sets, 1);
    type.Operation("RemoveTag", Overload<const std::string&, int>(&TagsComponent::RemoveTag))
        .Picks("tag sets", sets, 1);
    // A list fills the first set, which is made here if there is none; other sets stay as they
    // are.
    type.Notation("tags", [](TagsComponent& component, const Node& node, Reader& reader) {
        if (component._tagsSets.empty()) component._tagsSets.emplace_back();
        Codec<std::vector<Ref<Tag>>>::Read(component._tagsSets.front().Tags(), node, reader);
    });
    type.Bare("tags");
    type.ExecutionOrder(-100);
}
ENGINE_REGISTER(TagsComponent);

void TagsComponent::Created() {
    _currentSetIndex = _startTagsSetIndex;
    // Must be set before `Register`, which returns at once while it is false.
    _isInScene = true;
    Service<TagRegistry>().Remember(*this);
    Register();
}

void TagsComponent::Destroyed() {
    // Needs the flag still up and the current set unchanged to find what was registered.
    Unregister();
    Service<TagRegistry>().Forget(*this);
    _isInScene = false;
}

template <class Edit>
void TagsComponent::Change(int setIndex, Edit edit) {
    if (!HasSet(setIndex)) return;
    // Must run before the edit: it walks the live list, so a tag already removed from it would
    // stay in the registry.
    Unregister();
    edit(_tagsSets[setIndex].Tags());
    Register();
}

void TagsComponent::SetTags(std::vector<Ref<Tag>> tags, int setIndex) {
    Change(setIndex, [&](auto& set) { set = std::move(tags); });
}

void TagsComponent::AddTag(Ref<Tag> tag, int setIndex) {
    Change(setIndex, [&](auto& set) { set.push_back(tag); });
}

// Removes one match at most: taking A from [A, B, A] leaves [B, A], and `Register` still meets an
// A.
void TagsComponent::RemoveFirst(TagQuery tag, int setIndex) {
    Change(setIndex, [&](auto& set) {
        const auto found = std::ranges::find_if(set, [&](Ref<Tag> held) { return tag.Matches(held); });
        if (found != set.end()) set.erase(found);
    });
}

// With a switch from 0 to 1, `Unregister` walks set 0 and `Register` walks set 1.
void TagsComponent::SwitchSet(int setIndex) {
    Change(setIndex, [&](auto&) { _currentSetIndex = setIndex; });
}

void TagsComponent::Register() {
    if (!_isInScene || !HasSet(_currentSetIndex)) return;
    for (const Ref<Tag>& tag : GetTags(_currentSetIndex)) {
        // A set may hold empty references, since `AddTag` stores what it is given.
        if (tag) Service<TagRegistry>().RegisterSceneObjectWithTag(GetSceneObject(), *tag);
    }
}

void TagsComponent::Unregister() {
    if (!_isInScene || !HasSet(_currentSetIndex)) return;
    for (const Ref<Tag>& tag : GetTags(_currentSetIndex)) {
        if (tag) Service<TagRegistry>().UnregisterSceneObjectWithTag(GetSceneObject(), *tag);
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base
