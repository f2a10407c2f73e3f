/*
 * Sets one coordinate of a position by reading the whole position, replacing the one value and
 * writing it back. The global setters work on the world position, the local ones on the position
 * relative to the parent, and the anchored ones on a rectangle's anchored position, apart from
 * depth.
 */
#include "vehicle/core/helpers/TransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace TransformExtensions {

using engine::RectTransform;
using engine::Transform;

void SetGlobalX(Transform& transform, float x) {
    transform.SetPosition(transform.Position().WithX(x));
}

void SetGlobalY(Transform& transform, float y) {
    transform.SetPosition(transform.Position().WithY(y));
}

void SetGlobalZ(Transform& transform, float z) {
    transform.SetPosition(transform.Position().WithZ(z));
}

void SetLocalX(Transform& transform, float x) {
    transform.SetLocalPosition(transform.LocalPosition().WithX(x));
}

void SetLocalY(Transform& transform, float y) {
    transform.SetLocalPosition(transform.LocalPosition().WithY(y));
}

void SetLocalZ(Transform& transform, float z) {
    transform.SetLocalPosition(transform.LocalPosition().WithZ(z));
}

void SetAnchoredX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void SetAnchoredY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void SetAnchoredZ(RectTransform& rect, float z) {
    SetLocalZ(rect.GetTransform(), z);  // anchors lie in the plane, so depth is the transform's alone
}

bool CheckParent(const Transform& transform, const Transform& parent) {
    // The same object on both sides gives false, whatever IsWithin says of it.
    return &transform != &parent && transform.IsWithin(parent);
}

}  // namespace TransformExtensions
