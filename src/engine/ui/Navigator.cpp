/*
 * Moves the focus by keys or pad and paints the ring around the focused control. Update finds the
 * topmost scope, reads a request and passes it to Navigate, which lists the reachable controls
 * with Stops, picks the present one with Current and, for a direction, the next one with
 * Neighbour. The choice is stored in the scope as _chosen, so each scope keeps its own. Stop
 * pointers point into the list they were picked from and are valid only while that vector lives.
 */
#include "engine/ui/Navigator.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/RoundedPanel.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

namespace {

bool UsesKeysOrPad() {
    const Input& input = Service<Input>();
    return input.Touches().empty() && !input.Pointer().Held() && input.AnyHeld();
}

/// The distance between two rectangles along an axis; 0 where they overlap.
float Gap(const Rect& a, const Rect& b, int axis) {
    return std::max({a.Min()[axis] - b.Max()[axis], b.Min()[axis] - a.Max()[axis], 0.0f});
}

}  // namespace

struct Navigator::Stop {
    Ref<Selectable> Control;
    Rect Bounds;  ///< pixels; of a control in view, only the part that shows
    Ref<ScrollView> List;
    bool InView = true;
};

Ref<Selectable> Navigator::Selected() const {
    const std::vector<Stop> stops = Stops();
    const Stop* current = Current(stops);
    return current ? current->Control : nullptr;
}

void Navigator::Select(Selectable& control) {
    // The nearest scope above the control takes the choice, and it need not be the topmost one.
    // Without a scope nothing is stored.
    if (const Ref<FocusScope> scope = control.FindInParents<FocusScope>()) scope->_chosen = &control;
}

bool Navigator::HasScope() const {
    return _scope && _scope->IsActiveAndEnabled();
}

Ref<Selectable> Navigator::Ringed() const {
    return _ringShown ? Selected() : nullptr;
}

void Navigator::PaintRing(Painter& painter, const ShownWidget& widget) {
    constexpr float Reach = 8;  // units outside the control
    constexpr float Width = 4;
    constexpr float PlainRadius = 10;
    const Ref<Image> face = widget.Source->Control->TargetGraphic().As<Image>();
    const float radius = face && !face->GetSprite() ? face->Radius : PlainRadius;
    const auto ring = [&](float reach, float width, Color color) {
        // Negative edges make Shrink enlarge the area. The radius grows by the same reach, so the
        // ring runs parallel to rounded corners.
        RoundedPanel{Edges::All(-reach).Shrink(widget.Area), radius + reach, width, color, color}.Paint(painter);
    };
    painter.State = widget.State;
    // Only the alpha is taken over: the ring fades with its control but does not take on its
    // colour.
    painter.State.Tint = Color::White.WithAlpha(widget.State.Tint.a);
    // A dark edge keeps the ring visible against snow and sky.
    ring(Reach + 1.5f, Width + 3, Color::Black.WithAlpha(0.35f));
    ring(Reach, Width, Color::White);
}

void Navigator::Update() {
    const Ref<FocusScope> scope = _enabledScopes > 0 ? Service<Canvases>().TopScope() : nullptr;
    if (std::exchange(_scope, scope) != scope) _keys.Restart();
    if (!scope) {
        // Noted without a scope too, so that a menu opened by keys shows its ring at once.
        _ringShown = _ringShown || UsesKeysOrPad();
        return;
    }

    const NavigationRequest request = _keys.Read();
    if (request.IsEmpty()) return;
    _ringShown = true;
    request.Cancel ? scope->OnCancel.Invoke() : Navigate(request);
}

std::vector<Navigator::Stop> Navigator::Stops() const {
    std::vector<Stop> stops;
    if (!_scope) return stops;
    for (const ShownWidget& widget : Service<Canvases>().Shown()) {
        const Ref<Selectable>& control = widget.Source->Control;
        if (!control || !control->Navigable || !widget.BlocksPointer || widget.State.Tint.a <= 0) continue;
        if (!control->IsInteractable() || !control->GetTransform().IsWithin(_scope->GetTransform())) continue;
        const Rect bounds = widget.State.ToPixels.Bounds(widget.Area);
        const Rect& clip = *widget.State.Clip;
        // The centre decides: with a clip from 0 to 100, a control from 80 to 110 is in view and
        // its bounds are cut to 80 to 100. One from 90 to 130 is not, keeps its full bounds, and
        // becomes a stop only if it is in a list.
        const bool inView = clip.Contains(bounds.Center());
        const Stop stop{control, inView ? bounds.Intersection(clip) : bounds, control->FindInParents<ScrollView>(),
                        inView};
        if (stop.InView || stop.List) stops.push_back(stop);
    }
    return stops;
}

const Navigator::Stop* Navigator::Current(const std::vector<Stop>& stops) const {
    if (!_scope) return nullptr;
    const Ref<Selectable> heir = _scope->_chosen ? _scope->_chosen->Heir : nullptr;
    // False sorts before true, so the order is the chosen control, its heir, the scope's default,
    // then one in view; min_element takes the first among equals. When the chosen control is no
    // longer a stop, the focus thus passes on while _chosen stays as it is.
    const auto rank = [&](const Stop& stop) {
        return std::tuple(stop.Control != _scope->_chosen, stop.Control != heir, stop.Control != _scope->Default,
                          !stop.InView);
    };
    const auto best =
        std::min_element(stops.begin(), stops.end(), [&](const Stop& a, const Stop& b) { return rank(a) < rank(b); });
    return best == stops.end() ? nullptr : &*best;
}

void Navigator::Navigate(const NavigationRequest& request) {
    const std::vector<Stop> stops = Stops();
    const Stop* current = Current(stops);
    if (!current) return;
    if (request.Submit) {
        // The current control may be just an heir or the default, so it is stored as chosen before
        // it acts.
        MoveTo(*current->Control);
        current->Control->OnSubmit();
    } else if (request.Cycle != 0) {
        // Adding the size keeps the sum from going below zero: of 5 stops, -1 from index 0 gives
        // 4. The signed size is needed for that -1.
        const auto next = (current - stops.data() + request.Cycle + std::ssize(stops)) % std::ssize(stops);
        MoveTo(*stops[static_cast<std::size_t>(next)].Control);
    } else if (!current->Control->OnMove(request.Step)) {
        // A step straight back returns to the control that the last step left.
        const bool back = _lastStep.To == current->Control && request.Step == -_lastStep.Direction;
        if (const Stop* next = Neighbour(stops, *current, request.Step, back ? _lastStep.From : nullptr)) {
            _lastStep = {current->Control, next->Control, request.Step};
            MoveTo(*next->Control);
        }
    }
}

const Navigator::Stop* Navigator::Neighbour(const std::vector<Stop>& stops, const Stop& from, Vector2 direction,
                                            const Ref<Selectable>& back) {
    // A gap of 20 ahead and 10 sideways costs 20 + 3 * 10 = 50, and so loses to a control 45
    // straight ahead.
    constexpr float SidewaysCost = 3;
    const int along = direction.x != 0 ? 0 : 1;
    const int sideways = 1 - along;
    const Stop* best = nullptr;
    std::tuple<bool, float, bool, bool, float, float> bestCost;
    for (const Stop& stop : stops) {
        const Vector2 offset = stop.Bounds.Center() - from.Bounds.Center();
        const float larger = std::max(from.Bounds.Size()[along], stop.Bounds.Size()[along]);
        const bool inSameList = from.List && stop.List == from.List;
        // The centre must lie further ahead than half the larger of the two sizes, which also
        // rules out the starting control itself. A control out of view counts only within the same
        // list.
        if (Dot(offset, direction) <= larger / 2 || (!stop.InView && !inSameList)) continue;

        // A list is left only at its end; otherwise straight ahead beats near. Whole pixels, so that controls in one
        // row or column are equally near.
        const float distance =
            std::round(Gap(from.Bounds, stop.Bounds, along) + SidewaysCost * Gap(from.Bounds, stop.Bounds, sideways));
        // Of equally near ones, the one that the last step left; then the one across from the leading edge (the left,
        // or the top), so that Up and Down keep to a column; then the one most in line; then the first in reading
        // order.
        const float lead = along == 1 ? from.Bounds.Min().x + 1 : from.Bounds.Max().y - 1;
        const bool acrossLead = stop.Bounds.Min()[sideways] <= lead && lead < stop.Bounds.Max()[sideways];
        const float overlap = std::min(from.Bounds.Max()[sideways], stop.Bounds.Max()[sideways]) -
                              std::max(from.Bounds.Min()[sideways], stop.Bounds.Min()[sideways]);
        // The overlap as a percentage of the narrower control, negative when the two are apart.
        // The lower limit of 1 prevents a division by 0.
        const float inLine = std::round(
            100 * overlap / std::max(std::min(from.Bounds.Size()[sideways], stop.Bounds.Size()[sideways]), 1.0f));
        const float order = along == 1 ? stop.Bounds.Min().x : -stop.Bounds.Max().y;
        // Compared from left to right, and the smaller wins, hence the negations. On a complete
        // tie the earlier stop stays.
        const std::tuple cost(!inSameList, distance, stop.Control != back, !acrossLead, -inLine, order);
        if (best && cost >= bestCost) continue;
        best = &stop;
        bestCost = cost;
    }
    return best;
}

void Navigator::MoveTo(Selectable& control) {
    _scope->_chosen = &control;
    // Lists can be nested, so every one around the control has to reveal it.
    for (const Ref<ScrollView>& list : control.FindAllInParents<ScrollView>()) list->Reveal(control.GetRect());
}

}  // namespace engine
