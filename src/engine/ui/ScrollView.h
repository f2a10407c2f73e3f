#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/WidgetComponent.h"

namespace engine {

class Scrollbar;

/// A window onto a longer child, moved by dragging, the wheel, a scroll bar or the focus. It clips all below it.
class ScrollView : public WidgetComponent, public DragHandler {
public:
    Ref<RectTransform> Content;  ///< anchored to the top, or to the left when horizontal
    bool Horizontal = false;
    Ref<Scrollbar> Bar;  ///< optional, and hidden while everything fits; setting its value scrolls
    /// Optional signs that more lies before the start or beyond the end, each shown only while it does.
    Ref<SceneObject> StartCue;
    Ref<SceneObject> EndCue;

    /// Units from the start; beyond the ends while it is pulled past them.
    float Offset() const { return _offset; }
    /// How far it can scroll, in units.
    float Range() const;
    void SetOffset(float offset);

    /// Glides just far enough to show a widget of the content.
    void Reveal(const RectTransform& widget);
    void TurnWheel(Vector2 notches);
    /// Glides on by half the view's length for each page: onwards when positive, back when negative.
    void TurnPage(float pages);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    std::string Validate() const override;
    static void Describe(Type<ScrollView>& type);

protected:
    void Disabled() override;
    void LateFrameStep() override;

private:
    int Axis() const { return Horizontal ? 0 : 1; }
    /// Of the content as the offset grows.
    Vector2 Heading() const { return Horizontal ? Vector2::Left : Vector2::Up; }

    void Coast(float seconds, float range);
    void FollowBar(float range);
    void ShowOnBar(float range);
    void ShowCues(float range);

    float _offset = 0;
    float _lastOffset = 0;
    float _speed = 0;  ///< units per second
    bool _dragging = false;
    std::optional<float> _goal;
    std::optional<float> _barValue;  ///< as this view left it
};

}  // namespace engine
