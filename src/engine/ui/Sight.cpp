/*
 * Works out what can be seen and reached from the list of shown widgets that the canvases give,
 * where a later entry is drawn over an earlier one. Each widget or text is judged at a single
 * point, its centre, against opacity, clipping and the entries after it. Texts keeps the words
 * that pass, while the two searches rate every match and return the best.
 */
#include "engine/ui/Sight.h"

#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

using Widgets = std::span<const ShownWidget>;

constexpr float FaintestSeen = 0.25f;  // opacity

struct SeenText {
    // Lets the callers look at just the widgets drawn after this one.
    std::size_t Index = 0;  ///< among the shown widgets
    std::string Words;
    Vector2 Centre;
};

const Transform& TransformOf(const ShownWidget& widget) {
    return widget.Source->Frame->GetTransform();
}

/// Without the spaces that stood beside an inline sprite.
std::string Trimmed(std::string text) {
    // For a text of spaces alone the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

bool Hides(const ShownWidget& widget, Vector2 position) {
    // Only a widget at full opacity with an opaque image hides what is behind it. It is tested at
    // one point, so a text whose centre is free counts as seen even if its ends are covered.
    if (widget.State.Tint.a < 1 || !widget.Covers(position)) return false;
    const auto& graphics = widget.Source->Graphics;
    return std::any_of(graphics.begin(), graphics.end(), [](const Ref<Graphic>& graphic) {
        const Ref<Image> image = graphic.As<Image>();
        return image && image->IsOpaque();
    });
}

std::vector<SeenText> UnfadedTexts(Widgets shown) {
    std::vector<SeenText> texts;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const ShownWidget& widget = shown[index];
        for (const Ref<Graphic>& graphic : widget.Source->Graphics) {
            const Ref<Text> text = graphic.As<Text>();
            // The text's own opacity and the widget's multiply: 0.5 and 0.4 give 0.2, which is
            // below the limit, though neither is alone.
            if (!text || text->GetText().empty() || text->Color().a * widget.State.Tint.a < FaintestSeen) continue;
            // The centre of the words themselves, which in a wide widget can lie far from the
            // centre of its area.
            const Vector2 centre = widget.State.ToPixels.Point(text->Extent(widget.Area).Center());
            texts.push_back({index, Trimmed(StripTags(text->GetText())), centre});
        }
    }
    return texts;
}

/// A widget is covered by what is drawn later and catches the pointer, unless both are parts of one thing.
SightedWidget Judge(Widgets shown, std::size_t index, Vector2 centre) {
    const ShownWidget& target = shown[index];
    if (target.State.Tint.a < FaintestSeen) return {Reach::Hidden, centre};
    if (!target.State.Clip->Contains(centre)) return {Reach::OffScreen, centre};

    const Ref<Selectable> control = TransformOf(target).FindInParents<Selectable>();
    // For a part of a control, the whole control is the thing to reach, so a button's label does
    // not cover the button's background.
    const Transform& whole = control ? control->GetTransform() : TransformOf(target);
    // Runs from the topmost widget down to the one just after the target. With five widgets and
    // index 2 it tests 4 and then 3, and with the target last it tests none.
    for (std::size_t later = shown.size(); --later > index;) {
        const ShownWidget& widget = shown[later];
        // Either is enough: an invisible widget that catches the pointer blocks a press, and an
        // opaque one blocks the sight even if it lets the pointer through.
        if (!widget.Catches(centre) && !Hides(widget, centre)) continue;
        // The topmost widget at this point decides. When it belongs to the same control, a press
        // there gets to the control, so whatever lies between does not matter.
        if (TransformOf(widget).IsWithin(whole)) break;
        return {Reach::Covered, centre, TransformOf(widget).ObjectName()};
    }
    return {Reach::Reachable, centre};
}

}  // namespace

std::vector<std::string> Sight::Texts() {
    const Widgets shown = Service<Canvases>().Shown();
    std::vector<std::string> texts;
    for (SeenText& text : UnfadedTexts(shown)) {
        const Widgets later = shown.subspan(text.Index + 1);
        // Catching the pointer is not asked about here, unlike in Judge, because a clear layer
        // over a text leaves it readable.
        const auto hides = [&](const ShownWidget& widget) { return Hides(widget, text.Centre); };
        if (text.Words.empty() || !shown[text.Index].State.Clip->Contains(text.Centre)) continue;
        if (std::none_of(later.begin(), later.end(), hides)) texts.push_back(std::move(text.Words));
    }
    return texts;
}

SightedWidget Sight::FindByName(std::string_view name) {
    const Widgets shown = Service<Canvases>().Shown();
    SightedWidget best;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const ShownWidget& widget = shown[index];
        if (TransformOf(widget).ObjectName() != name) continue;
        const SightedWidget found = Judge(shown, index, widget.State.ToPixels.Point(widget.Area.Center()));
        // Relies on the order of Reach. On a tie the first match stays, and with no match the
        // result is Hidden with no name in the way.
        if (found.State > best.State) best = found;
    }
    return best;
}

SightedWidget Sight::FindByText(std::string_view text) {
    const Widgets shown = Service<Canvases>().Shown();
    SightedWidget best;
    std::tuple bestRank(Reach::Hidden, false, false);
    for (const SeenText& seen : UnfadedTexts(shown)) {
        if (seen.Words.find(text) == std::string::npos) continue;
        const SightedWidget found = Judge(shown, seen.Index, seen.Centre);
        const bool onControl = static_cast<bool>(TransformOf(shown[seen.Index]).FindInParents<Selectable>());
        // Compared from left to right, so reach comes first, then an exact match, then being part
        // of a control. In a search for "Play", a reachable "Play again" beats a covered "Play".
        const std::tuple rank(found.State, seen.Words == text, onControl);
        if (rank <= bestRank) continue;
        best = found;
        bestRank = rank;
    }
    return best;
}

}  // namespace engine
