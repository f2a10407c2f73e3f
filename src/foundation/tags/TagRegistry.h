#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "foundation/tags/TagsComponent.h"

namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base {

/// Which scene objects carry which tags in their current sets. `TagsComponent` writes it and `TagExtensions` reads it.
class TagRegistry {
public:
    using ObjectSet = std::vector<engine::Ref<engine::SceneObject>>;

    void RegisterSceneObjectWithTag(engine::SceneObject& object, const Tag& tag);
    void UnregisterSceneObjectWithTag(engine::SceneObject& object, const Tag& tag);
    /// Null for a tag that nothing has ever carried. Throws for a none tag.
    const ObjectSet* Find(TagQuery tag) const;

    void Remember(TagsComponent& component);
    void Forget(const TagsComponent& component);
    engine::Ref<TagsComponent> TryGetTagComponent(const engine::SceneObject& object) const;

private:
    std::unordered_map<int, ObjectSet> allObjectsWithTag;  ///< by the tag's instance id
    std::map<std::string, ObjectSet, std::less<>> allObjectsWithTag_Names;
    std::unordered_map<int, engine::Ref<TagsComponent>> cachedTags;  ///< by the scene object's instance id
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base
