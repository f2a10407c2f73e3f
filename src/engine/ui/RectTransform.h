#pragma once

#include "engine/Core.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Edges.h"

namespace engine {

/// The sides of a widget that take the size of its content.
ENGINE_ENUM(ContentFit, None, Width, Height, Both);

/// The rectangle of a widget, which is any object below a canvas; an object without one gets one that fills its parent.
/// Lengths are in canvas units, y up. The object's `Transform` turns and scales the rectangle about its pivot, and
/// its local position is a further offset from the place that the layout gives.
class RectTransform : public Component {
public:
    /// The corners of the anchor box, in 0..1 of the parent. Where they differ the widget stretches with its parent.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);

    /// In 0..1 of the widget itself.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    /// Of the pivot, from its place in the anchor box or in a layout group.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }

    /// The size beyond that of the anchor box, and so the whole size of a widget that does not stretch.
    Vector2 OwnSize() const { return _ownSize; }

    bool FitsContent(int axis) const;
    /// Its share of the room that is left over in a row or column.
    float Grow() const { return _grow; }
    /// It follows its anchors even inside a layout group.
    bool IsFloating() const { return _floating; }

    // The results of the layout. Asking brings it up to date.
    Vector2 Size() const;
    /// With the pivot as the origin.
    Rect Area() const;
    /// From the widget's own units to pixels from the bottom left of the screen.
    Affine2 ToScreen() const;
    /// Of the pivot, in pixels.
    Vector2 ScreenPosition() const { return ToScreen().Origin; }
    /// The upright box around it, in pixels.
    Rect ScreenBounds() const { return ToScreen().Bounds(Area()); }

    static void Describe(Type<RectTransform>& type);

protected:
    /// A widget that is still on the default layer joins the layer "UI".
    void Created() override;

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class Widget;

    static void ReadAnchor(RectTransform& rect, const Node& node, Reader& reader);

    Rect LaidOutArea() const;
    Affine2 ToParent() const;
    /// What is left of the parent's area between the anchors and within the margin.
    Rect AnchorBox(const Rect& parentArea) const;
    /// Makes the widget cover the stretch from `start` along one axis of its parent.
    void Place(int axis, float start, float length);

    Vector2 _anchorMin{0, 0};
    Vector2 _anchorMax{1, 1};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _ownSize;
    Edges _margin;
    ContentFit _fit = ContentFit::None;
    float _grow = 0;
    bool _floating = false;

    Vector2 _laidOutSize;
    Vector2 _laidOutPivot;  ///< in the parent's units
};

}  // namespace engine
