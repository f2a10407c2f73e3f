#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace engine {
class RectTransform;
}

namespace TransformExtensions {

void SetGlobalX(engine::Transform& transform, float x);
void SetGlobalY(engine::Transform& transform, float y);
void SetGlobalZ(engine::Transform& transform, float z);
void SetLocalX(engine::Transform& transform, float x);
void SetLocalY(engine::Transform& transform, float y);
void SetLocalZ(engine::Transform& transform, float z);
void SetAnchoredX(engine::RectTransform& rect, float x);
void SetAnchoredY(engine::RectTransform& rect, float y);
void SetAnchoredZ(engine::RectTransform& rect, float z);

/// Whether `parent` lies above `transform`.
bool CheckParent(const engine::Transform& transform, const engine::Transform& parent);

/// The `T` nearest to the root among the objects above `transform`.
template <class T>
engine::Ref<T> GetTopmostParentComponent(const engine::Transform& transform) {
    engine::Ref<T> topmost;
    for (auto ancestor = transform.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (const engine::Ref<T> found = ancestor->Find<T>()) topmost = found;
    }
    return topmost;
}

/// The element, or a default value for an index outside the list.
template <class T>
T GetSafe(const std::vector<T>& array, int index) {
    return index >= 0 && index < std::ssize(array) ? array[static_cast<std::size_t>(index)] : T{};
}

}  // namespace TransformExtensions
