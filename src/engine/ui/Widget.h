#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/paint/PaintState.h"

#include <vector>

namespace engine {

class CanvasGroup;
class FocusScope;
class Graphic;
class LayoutGroup;
class RectTransform;
class Selectable;
class Transform;
class Widget;

/// A widget as it appears at one moment. It is void once the interface has changed.
struct ShownWidget {
    const Widget* Source = nullptr;
    Rect Area;  ///< in the widget's own units
    PaintState State;
    bool Interactable = true;
    bool BlocksPointer = true;  ///< false below a canvas group that lets pointers through

    bool Covers(Vector2 screenPosition) const;
    /// Whether a pointer there stops at this widget.
    bool Catches(Vector2 screenPosition) const;
};

/// A canvas's note of one active object and all below it, so that layout, drawing and hit tests search for nothing.
class Widget {
public:
    explicit Widget(Transform& transform);

    Ref<RectTransform> Frame;
    std::vector<Ref<Graphic>> Graphics;
    Ref<CanvasGroup> Group;
    Ref<LayoutGroup> Arranger;
    Ref<Selectable> Control;
    Ref<FocusScope> Scope;
    bool Clips = false;
    bool HandlesPointer = false;
    std::vector<Widget> Children;

    /// Whether the objects from here down are still the ones noted.
    bool IsCurrent() const;
    /// The focus scope from here down that is drawn last. What lets pointers through lets keys through too.
    Ref<FocusScope> LastScope() const;

    /// The size that it asks for along an axis, beyond any stretch. A height is known once the widths are arranged.
    float WantedSize(int axis) const;
    /// Places everything below it along an axis.
    void Arrange(int axis) const;

    /// Appends it and all below it in drawing order. `shown` comes with what its parent hands down.
    void Collect(ShownWidget shown, std::vector<ShownWidget>& list) const;
    bool CatchesPointer() const;

private:
    void FollowAnchors(int axis, const Rect& parentArea) const;

    Ref<Transform> _transform;
    std::uint32_t _childrenRevision;
};

}  // namespace engine
