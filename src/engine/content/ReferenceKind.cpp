/*
 * Turns the question whether a named object is of a required kind into a text, where empty means
 * that it fits. A component stands for the scene object that it belongs to, and the checks work on
 * that.
 */
#include "engine/content/ReferenceKind.h"

#include <fmt/format.h>

namespace engine {

std::string ReferenceKind::FaultOf(const Object& named, std::string_view written) const {
    const std::string lacks = Lacks(named);
    return lacks.empty() ? "" : fmt::format("'{}' is not {}: {}", written, Noun, lacks);
}

const SceneObject* detail::ObjectNamedBy(const Object& named) {
    if (const auto* object = dynamic_cast<const SceneObject*>(&named)) return object;
    const auto* component = dynamic_cast<const Component*>(&named);
    return component ? &component->GetSceneObject() : nullptr;
}

std::string detail::HoldsLevel(const Object& named) {
    const SceneObject* object = ObjectNamedBy(named);
    // What is neither a scene object nor a component has nothing to search, so it counts as
    // holding no level.
    if (!object) return "";
    for (const Ref<Component>& component : object->FindAllInChildren<Component>(Inactive::Include)) {
        if (component->GetType().MarksLevel())
            return fmt::format("it holds a {}, as a whole level does", component->GetType().Name());
    }
    return "";
}

std::string detail::HasNo(const std::vector<std::string_view>& missing) {
    return missing.empty() ? "" : fmt::format("it has no {}", fmt::join(missing, " and "));
}

}  // namespace engine
