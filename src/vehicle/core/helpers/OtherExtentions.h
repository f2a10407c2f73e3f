#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace OtherExtentions {

/// Switches the component's whole object.
inline void SetActive(const engine::Component& component, bool value) {
    component.GetSceneObject().SetActive(value);
}

inline void SetLayerRecursively(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.GetTransform().Children()) SetLayerRecursively(child->GetSceneObject(), layer);
}

}  // namespace OtherExtentions

namespace MaskExtentions {

constexpr bool LayerInMask(engine::LayerMask mask, int layer) {
    return mask.Contains(layer);
}

}  // namespace MaskExtentions

namespace ArrayExtentions {

/// A copy of the list with one more element.
template <class T>
std::vector<T> Add(std::vector<T> array, std::type_identity_t<T> item) {
    array.push_back(std::move(item));
    return array;
}

}  // namespace ArrayExtentions

namespace Rudvane::ActionExtentions {

/// Raises an event that may have no listeners.
template <class... Args>
void SafeInvoke(const engine::CallbackList<Args...>& callback, std::type_identity_t<Args>... args) {
    callback.Invoke(args...);
}

}  // namespace Rudvane::ActionExtentions
