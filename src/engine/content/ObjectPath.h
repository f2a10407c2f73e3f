#pragma once

#include <string_view>

#include "engine/content/Reader.h"

namespace engine {

class Component;

/// A reference as content writes it: "Front/Wheel:AudioSource[1]" names objects, then selects a component.
struct ObjectPath {
    std::string_view Names;
    std::string_view Selector;

    explicit ObjectPath(std::string_view text);

    /// Looks below `origin`, then below its parent, and so on up. Null when there is no such object.
    SceneObject* FindNear(SceneObject& origin) const;
    /// Looks below `origin` only.
    SceneObject* FindBelow(SceneObject& origin) const;
};

/// The component that "Class" or "Class[n]" selects, or null.
Component* SelectComponent(const SceneObject& object, std::string_view selector);

/// What a reference to `named` means for a field of this kind: the selected component, the thing itself, or its first
/// component that fits. Throws `std::runtime_error` when nothing does.
Object& PickTarget(Object& named, std::string_view selector, const RefKind& kind);

}  // namespace engine
