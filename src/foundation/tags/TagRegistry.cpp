#include "foundation/tags/TagRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base {

using namespace engine;

namespace {

template <class Map, class Key>
const typename Map::mapped_type* Lookup(const Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

void TagRegistry::RegisterSceneObjectWithTag(SceneObject& object, const Tag& tag) {
    for (ObjectSet* set : {&allObjectsWithTag[tag.InstanceId()], &allObjectsWithTag_Names[tag.AssetName()]}) {
        if (std::ranges::find(*set, Ref(&object)) == set->end()) set->emplace_back(&object);
    }
}

void TagRegistry::UnregisterSceneObjectWithTag(SceneObject& object, const Tag& tag) {
    std::erase(allObjectsWithTag[tag.InstanceId()], Ref(&object));
    std::erase(allObjectsWithTag_Names[tag.AssetName()], Ref(&object));
}

const TagRegistry::ObjectSet* TagRegistry::Find(TagQuery tag) const {
    if (tag.IsNone()) throw std::invalid_argument("Trying to find with none tag.");
    return tag.Asset() ? Lookup(allObjectsWithTag, tag.Asset()->InstanceId())
                       : Lookup(allObjectsWithTag_Names, tag.Name());
}

void TagRegistry::Remember(TagsComponent& component) {
    cachedTags.try_emplace(component.GetSceneObject().InstanceId(), &component);
}

void TagRegistry::Forget(const TagsComponent& component) {
    cachedTags.erase(component.GetSceneObject().InstanceId());
}

Ref<TagsComponent> TagRegistry::TryGetTagComponent(const SceneObject& object) const {
    const Ref<TagsComponent>* cached = Lookup(cachedTags, object.InstanceId());
    return cached ? *cached : object.Find<TagsComponent>();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base
