/*
 * Notes the active objects below a transform once, then serves layout, drawing and hit tests from
 * that tree. Arrange goes down the tree for one axis at a time, and axis 0 has to come first
 * because heights depend on the widths. Collect then flattens the tree into a list with parents
 * ahead of their children, each child starting from the state its parent hands down.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
Ref<T> FindEnabled(const Transform& transform) {
    const Ref<T> found = transform.Find<T>();
    // A disabled component counts as none at all.
    return found && found->IsEnabled() ? found : nullptr;
}

}  // namespace

bool ShownWidget::Covers(Vector2 screenPosition) const {
    if (State.Clip && !State.Clip->Contains(screenPosition)) return false;
    // The point is taken back into the widget's own units, so a turned or scaled widget is tested
    // by its true shape. Collect lists no widget with a collapsed transform, so there is an
    // inverse.
    return Area.Contains(State.ToPixels.Inverse().Point(screenPosition));
}

bool ShownWidget::Catches(Vector2 screenPosition) const {
    return BlocksPointer && Source->CatchesPointer() && Covers(screenPosition);
}

Widget::Widget(Transform& transform)
    : Frame(transform.GetSceneObject().FindOrAdd<RectTransform>()),
      Graphics(transform.FindAll<Graphic>()),
      Group(FindEnabled<CanvasGroup>(transform)),
      Arranger(FindEnabled<LayoutGroup>(transform)),
      Control(FindEnabled<Selectable>(transform)),
      Scope(FindEnabled<FocusScope>(transform)),
      Clips(transform.Find<ScrollView>()),
      HandlesPointer(transform.Find<PointerHandler>() || transform.Find<DragHandler>()),
      _transform(&transform),
      _childrenRevision(transform.ChildrenRevision()) {
    std::erase_if(Graphics, [](const Ref<Graphic>& graphic) { return !graphic->IsEnabled(); });
    for (Transform* child : transform.ChildrenView()) {
        const bool shown = child->GetSceneObject().IsActiveSelf() && !child->IsDoomed();
        // A child with a canvas of its own is left out, along with everything below it.
        if (shown && !child->Find<Canvas>()) Children.emplace_back(*child);
    }
}

bool Widget::IsCurrent() const {
    return Frame && _transform->ChildrenRevision() == _childrenRevision &&
           std::all_of(Children.begin(), Children.end(), [](const Widget& child) { return child.IsCurrent(); });
}

Ref<FocusScope> Widget::LastScope() const {
    if (Group && !Group->BlocksPointer()) return nullptr;
    // Later children are drawn over earlier ones and over their parent, so the search runs
    // backwards and falls back on the widget's own scope last.
    for (auto child = Children.rbegin(); child != Children.rend(); ++child) {
        if (const Ref<FocusScope> scope = child->LastScope()) return scope;
    }
    return Scope;
}

float Widget::WantedSize(int axis) const {
    float size = Frame->OwnSize()[axis];
    if (!Frame->FitsContent(axis)) return size;
    // For axis 1 this is the width that the pass over axis 0 has set, which a wrapping text needs
    // to know its height.
    const float width = Frame->_laidOutSize.x;
    if (Arranger) size = std::max(size, Arranger->ContentSize(*this, axis, width));
    for (const Ref<Graphic>& graphic : Graphics) size = std::max(size, graphic->ContentSize(axis, width));
    return size;
}

void Widget::Arrange(int axis) const {
    const Rect area = Frame->LaidOutArea();
    if (Arranger) Arranger->Arrange(*this, axis, area);
    for (const Widget& child : Children) {
        // An arranger has already placed the children that do not float. Either way a child has
        // its place before its own children are arranged, since they read its area.
        if (!Arranger || child.Frame->IsFloating()) child.FollowAnchors(axis, area);
        child.Arrange(axis);
    }
}

void Widget::FollowAnchors(int axis, const Rect& parentArea) const {
    const Rect box = Frame->AnchorBox(parentArea);
    const float room = box.Size()[axis];
    // Without content fitting, the own size is added to the anchor box: a room of 100 and a size
    // of -20 give a length of 80, and a pivot of 0.5 starts it 10 into the box.
    const float length = WantedSize(axis) + (Frame->FitsContent(axis) ? 0 : room);
    Frame->Place(axis, box.Min()[axis] + (room - length) * Frame->Pivot()[axis], length);
}

void Widget::Collect(ShownWidget shown, std::vector<ShownWidget>& list) const {
    // This is a copy, so what changes here reaches the widgets below but not the siblings.
    PaintState& state = shown.State;
    if (state.ToPixels.IsCollapsed()) return;
    shown.Source = this;
    shown.Area = Frame->LaidOutArea();
    if (Group) {
        state.Tint.a *= Clamp01(Group->Alpha());
        shown.Interactable &= Group->IsInteractable();
        shown.BlocksPointer &= Group->BlocksPointer();
    }
    if (Control) Control->Shade(state, shown.Interactable);
    // Listed before the clip is narrowed, so a clipping widget is itself cut only by the widgets
    // around it.
    list.push_back(shown);

    if (Clips) {
        const Rect bounds = state.ToPixels.Bounds(shown.Area);
        state.Clip = state.Clip ? state.Clip->Intersection(bounds) : bounds;
    }
    // The loop overwrites the state's transform, so each child has to start from this saved one.
    const Affine2 toPixels = state.ToPixels;
    for (const Widget& child : Children) {
        state.ToPixels = toPixels * child.Frame->ToParent();
        child.Collect(shown, list);
    }
}

bool Widget::CatchesPointer() const {
    return HandlesPointer || std::any_of(Graphics.begin(), Graphics.end(),
                                         [](const Ref<Graphic>& graphic) { return graphic->BlocksPointer; });
}

}  // namespace engine
