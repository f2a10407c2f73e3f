/*
 * Tells whether a screen position lies over the interface, and which control comes next in a
 * direction. The first filters the event system's raycast by layer. The second takes the point
 * where the direction leaves the current control, from EdgePoint, and scores the other controls
 * from there.
 */
#include "utils/helpers/InterfaceHelpers.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

using namespace engine;

namespace {

/// Where a ray from the middle of the widget leaves its rectangle, in pixels; the middle itself for no direction.
Vector2 EdgePoint(const Selectable& widget, Vector3 direction) {
    const Vector2 local = widget.GetTransform().InverseTransformDirection(direction).XY();
    // Dividing by the larger component stretches the direction to the border of a square, which is
    // then scaled to half the widget's size. For a widget of 200 by 100, (0.6, 0.8) becomes (0.75,
    // 1) and the offset (75, 50).
    const float reach = std::max(std::abs(local.x), std::abs(local.y));
    const Rect area = widget.GetRect().Area();
    const Vector2 offset = reach > 1e-5f ? Scale(local / reach, area.Size() / 2) : Vector2::Zero;
    return widget.GetRect().ToScreen().Point(area.Center() + offset);
}

}  // namespace

bool IsOverUI(Vector2 screenPosition) {
    // If there is no such layer, the empty optional equals no layer number and the answer is
    // false.
    const std::optional<int> layer = Layers::Find("UI");
    const auto isOnLayer = [&](Ref<SceneObject> widget) {
        const Ref<Canvas> canvas = widget->FindInParents<Canvas>();
        return (widget->Layer() == 0 && canvas ? canvas->GetSceneObject() : *widget).Layer() == layer;
    };
    return std::ranges::any_of(Service<engine::EventSystem>().Raycast(screenPosition), isOnLayer);
}

Ref<Selectable> CustomFindSelectable(const Selectable& selectable, Vector3 dir, bool ignoreDisabledOrNotInteractable,
                                     Ref<Transform> childOf) {
    dir = dir.Normalized();
    const Vector2 edge = EdgePoint(selectable, dir);

    Ref<Selectable> best;
    float bestScore = -Infinity;
    for (const Ref<Selectable>& candidate : Selectable::All()) {
        if (!candidate || candidate == &selectable || !candidate->IsInteractable() || !candidate->Navigable) continue;
        if (ignoreDisabledOrNotInteractable && !candidate->GetSceneObject().IsActive()) continue;
        if (childOf && !candidate->GetTransform().IsWithin(*childOf)) continue;

        const Vector2 offset = candidate->GetRect().ScreenBounds().Center() - edge;
        const float ahead = Dot(dir.XY(), offset);
        // The score is the cosine of the angle off the direction, divided by the distance. A
        // control 100 pixels straight ahead scores 100 / 10000 = 0.01, as does one 50 pixels away
        // at 60 degrees: 25 / 2500. Asking for `ahead > 0` first also rules out a division by
        // zero.
        if (ahead > 0 && ahead / offset.LengthSquared() > bestScore) {
            bestScore = ahead / offset.LengthSquared();
            best = candidate;
        }
    }
    return best;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
