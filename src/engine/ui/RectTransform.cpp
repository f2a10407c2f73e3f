/*
 * Computes where a rectangle lies from its anchors, margins, own size and pivot. For an active
 * object on a canvas, Place stores the size and the pivot's position one axis at a time, and Size
 * and ToScreen have the canvas update its layout before they read them. For other objects Size
 * works from the anchors alone. SetAnchors and SetPivot invalidate the layout through Canvases.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"

namespace engine {

namespace {

struct AnchorPreset {
    std::string_view Name;
    Vector2 Min;
    Vector2 Max;
};

constexpr AnchorPreset AnchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},    {"top", {0.5f, 1}, {0.5f, 1}},          {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},  {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}}, {"bottom", {0.5f, 0}, {0.5f, 0}},       {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},        {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},    {"fill-bottom", {0, 0}, {1, 0}},        {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
};

const AnchorPreset& FindPreset(const Node& node) {
    for (const AnchorPreset& preset : AnchorPresets) {
        if (preset.Name == node.AsText()) return preset;
    }
    // Fail must not return, as there is no preset to give back.
    node.Fail(fmt::format("unknown anchor '{}'", node.AsText()));
}

template <class T>
void ChangeLayout(T& field, const T& value) {
    // Setting the same value again causes no new layout.
    if (field == value) return;
    field = value;
    Service<Canvases>().InvalidateLayout();
}

Ref<RectTransform> ParentOf(const RectTransform& rect) {
    const Ref<Transform> parent = rect.GetTransform().Parent();
    return parent ? parent->Find<RectTransform>() : nullptr;
}

}  // namespace

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeLayout(_anchorMin, min);
    ChangeLayout(_anchorMax, max);
}

void RectTransform::SetPivot(Vector2 pivot) {
    ChangeLayout(_pivot, pivot);
}

bool RectTransform::FitsContent(int axis) const {
    return _fit == ContentFit::Both || _fit == (axis == 0 ? ContentFit::Width : ContentFit::Height);
}

Vector2 RectTransform::Size() const {
    const Ref<Canvas> canvas = FindInParents<Canvas>();
    if (canvas && GetSceneObject().IsActive()) {
        canvas->UpdateLayout();
        return _laidOutSize;
    }
    // The layout leaves out what is hidden, but a bar may be filled before it is shown.
    const Ref<RectTransform> parent = ParentOf(*this);
    // The parent's Area calls its Size in turn, so this climbs until a parent is laid out or there
    // is none. Layout groups and content fit play no part. In a parent 400 wide, anchors 0 to 1
    // without margins and an own size of -20 give 380.
    return Max(AnchorBox(parent ? parent->Area() : Rect{}).Size() + _ownSize, Vector2::Zero);
}

Rect RectTransform::Area() const {
    const Vector2 size = Size();
    // The pivot is the origin: a size of 200 by 100 with pivot (0.5, 0) spans x from -100 to 100
    // and y from 0 to 100.
    return Rect::FromMinMax(-Scale(size, _pivot), size - Scale(size, _pivot));
}

Affine2 RectTransform::ToScreen() const {
    const Ref<Canvas> canvas = FindInParents<Canvas>();
    if (!canvas) return ToParent();
    canvas->UpdateLayout();
    Affine2 toCanvas;
    for (Ref<const RectTransform> rect = this; rect && &rect->GetTransform() != &canvas->GetTransform();
         rect = ParentOf(*rect)) {
        // Each parent goes on the left, so that it applies after the transforms inside it. The
        // walk stops before the canvas, whose own ToScreen comes last.
        toCanvas = rect->ToParent() * toCanvas;
    }
    return canvas->ToScreen() * toCanvas;
}

void RectTransform::Created() {
    if (GetSceneObject().Layer() == 0) GetSceneObject().SetLayer(Layers::Find("UI").value_or(0));
}

Rect RectTransform::LaidOutArea() const {
    // Unlike Area, this reads the stored size without asking for a layout, so it is only as fresh
    // as the last one.
    const Vector2 corner = -Scale(_laidOutSize, _pivot);
    return {corner.x, corner.y, _laidOutSize.x, _laidOutSize.y};
}

Affine2 RectTransform::ToParent() const {
    const Transform& transform = GetTransform();
    // Only x and y of the turned axes are kept, so a turn of 60 degrees about y halves the width.
    const Vector3 right = transform.LocalRotation() * Vector3::Right * transform.LocalScale().x;
    const Vector3 up = transform.LocalRotation() * Vector3::Up * transform.LocalScale().y;
    const Vector2 offset{transform.LocalPosition().x, transform.LocalPosition().y};
    return {{right.x, right.y}, {up.x, up.y}, _laidOutPivot + _anchoredPosition + offset};
}

Rect RectTransform::AnchorBox(const Rect& parentArea) const {
    const Vector2 min = parentArea.Min() + Scale(parentArea.Size(), _anchorMin);
    const Vector2 max = parentArea.Min() + Scale(parentArea.Size(), _anchorMax);
    // On an axis without stretch the anchors are one point, which keeps its distance from the parent's sides.
    Vector2 from = min + _margin.Min();
    Vector2 to = max - _margin.Max();
    for (int axis : {0, 1}) {
        // The box then has no extent here, and the size comes from _ownSize alone. The anchor
        // weights the two margins: at 0 only the lower one counts, at 1 only the upper, and at 0.5
        // margins of 20 and 0 shift the point by 10.
        if (_anchorMin[axis] == _anchorMax[axis]) from[axis] = to[axis] = Lerp(from[axis], to[axis], _anchorMin[axis]);
    }
    return Rect::FromMinMax(from, to);
}

void RectTransform::Place(int axis, float start, float length) {
    _laidOutSize[axis] = std::fmax(length, 0.0f);
    // The pivot's position is stored, not the edge: start 60, length 30 and pivot 0.5 give 75.
    _laidOutPivot[axis] = start + length * _pivot[axis];
}

void RectTransform::ReadAnchor(RectTransform& rect, const Node& node, Reader&) {
    const AnchorPreset& preset = FindPreset(node);
    rect._anchorMin = preset.Min;
    rect._anchorMax = preset.Max;
    // The pivot becomes the middle of the anchors, (0, 1) for top-left and (0.5, 1) for fill-top,
    // and replaces one that was set before.
    rect._pivot = (preset.Min + preset.Max) / 2;
    // The size that a template came with must not be added to that of the parent.
    rect._ownSize = Scale(rect._ownSize, Vector2::One - (preset.Max - preset.Min));
}

void RectTransform::Describe(Type<RectTransform>& type) {
    type.ObjectKey("rect");
    type.Notation("anchor", &ReadAnchor).Bare("anchor");
    type.Field("anchor_min", &RectTransform::_anchorMin, ranges::Shares);
    type.Field("anchor_max", &RectTransform::_anchorMax, ranges::Shares);
    type.Field("pivot", &RectTransform::_pivot, ranges::Layout);
    type.Field("at", &RectTransform::_anchoredPosition, ranges::Layout);
    type.Field("size", &RectTransform::_ownSize, ranges::Layout);
    type.Field("margin", &RectTransform::_margin, ranges::Layout);
    type.Field("fit", &RectTransform::_fit);
    type.Field("grow", &RectTransform::_grow, ranges::Factors);
    type.Field("floating", &RectTransform::_floating);
    type.Operation("SetAnchoredPosition", &RectTransform::SetAnchoredPosition);
}
ENGINE_REGISTER(RectTransform);

}  // namespace engine
