#include "foundation/tags/TagExtensions.h"

#include "engine/core/Service.h"
#include "foundation/tags/TagRegistry.h"

namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base::TagExtensions {

using namespace engine;

namespace {

template <class TagOrName>
bool FindNearestWithAll(Receiver receiver, const std::vector<TagOrName>& tags, Ref<SceneObject>& found) {
    found = nullptr;
    const auto carried = std::ranges::count_if(tags, [](TagQuery tag) { return FindAllWithTag(tag) != nullptr; });
    if (carried == 0 || !receiver) return false;
    for (Ref<Transform> step = &receiver->GetTransform(); step && !found; step = step->Parent()) {
        if (step->GetSceneObject().IsActive() && HasAllTags(step, tags)) found = &step->GetSceneObject();
    }
    return static_cast<bool>(found);
}

}  // namespace

const std::vector<Ref<Tag>>* FirstSetOf(Receiver receiver) {
    if (!receiver) return nullptr;
    const Ref<TagsComponent> component = Service<TagRegistry>().TryGetTagComponent(receiver->GetSceneObject());
    return component && component->HasSet(0) ? &component->GetTags(0) : nullptr;
}

bool HasTag(Receiver receiver, TagQuery tag) {
    const auto* set = FirstSetOf(receiver);
    return set && std::ranges::any_of(*set, [&](Ref<Tag> held) { return tag.Matches(held); });
}

bool HasOnlyTag(Receiver receiver, TagQuery tag) {
    const auto* set = FirstSetOf(receiver);
    return set && set->size() == 1 && tag.Matches(set->front());
}

bool TryGetRootChildWithTag(const Transform& root, TagQuery tag, Ref<Transform>& child) {
    const auto children = root.ChildrenView();
    const auto match = std::ranges::find_if(children, [&](Transform* candidate) { return HasTag(candidate, tag); });
    child = match == children.end() ? nullptr : *match;
    return static_cast<bool>(child);
}

Ref<SceneObject> FindWithTag(TagQuery tag) {
    const ObjectSet* objects = FindAllWithTag(tag);
    return objects ? objects->front() : nullptr;
}

bool TryFindWithTag(TagQuery tag, Ref<SceneObject>& found) {
    found = FindWithTag(tag);
    return static_cast<bool>(found);
}

const ObjectSet* FindAllWithTag(TagQuery tag) {
    const ObjectSet* objects = nullptr;
    return TryFindAllWithTag(tag, objects) ? objects : nullptr;
}

bool TryFindAllWithTag(TagQuery tag, const ObjectSet*& found) {
    found = Service<TagRegistry>().Find(tag);
    return found && !found->empty();
}

bool FindChildWithTag(Receiver receiver, TagQuery tag, Ref<SceneObject>& found) {
    found = nullptr;
    const ObjectSet* objects = FindAllWithTag(tag);
    if (!objects || !receiver) return false;
    const auto isBelow = [&](Ref<SceneObject> object) {
        return object->GetTransform().IsWithin(receiver->GetTransform());
    };
    if (const auto match = std::ranges::find_if(*objects, isBelow); match != objects->end()) found = *match;
    return static_cast<bool>(found);
}

bool FindParentWithTag(Receiver receiver, TagQuery tag, Ref<SceneObject>& found) {
    return FindNearestWithAll(receiver, std::vector{tag}, found);
}

bool FindParentWithAllTags(Receiver receiver, const std::vector<Ref<Tag>>& tags, Ref<SceneObject>& found) {
    return FindNearestWithAll(receiver, tags, found);
}

bool FindParentWithAllTags(Receiver receiver, const std::vector<std::string>& names, Ref<SceneObject>& found) {
    return FindNearestWithAll(receiver, names, found);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base::TagExtensions
