/*
 * Two components that follow the selected control and undo their effect on the one before. One
 * hands the work to the control's `SelectionView`, the other recolours its target graphic
 * directly. Each remembers the present control, so the old one must be restored before the new one
 * is stored.
 */
#include "utils/input/SelectionHighlighters.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "utils/input/SelectionView.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {

using namespace engine;

namespace {

// Gives null for no control, so callers need a single check.
Ref<Graphic> GraphicOf(const Ref<Selectable>& selectable) {
    return selectable ? selectable->TargetGraphic() : nullptr;
}

}  // namespace

ENGINE_REGISTER(SelectionViewProvider);
ENGINE_REGISTER(SetSelectableImageColor);

void SelectionViewProvider::Describe(engine::Type<SelectionViewProvider>& type) {
    type.Field("SelectionColor", &SelectionViewProvider::SelectionColor, engine::ranges::Shares);
    type.Field("SelectionText", &SelectionViewProvider::SelectionText);
    type.Field("MultiplayerIndex", &SelectionViewProvider::MultiplayerIndex, engine::ranges::IndicesOrNone);
    type.Operation("Select", &SelectionViewProvider::Select);
    type.Operation("SelectPrevious", &SelectionViewProvider::SelectPrevious);
    type.Operation("DeselectPrevious", &SelectionViewProvider::DeselectPrevious);
}

void SelectionViewProvider::Select(Ref<Selectable> selectable) {
    DeselectPrevious();
    // No control, or one without a view, leaves nothing selected.
    _cachedSelectionView = selectable ? selectable->Find<SelectionView>() : nullptr;
    SelectPrevious();
}

void SelectionViewProvider::SelectPrevious() {
    // Acts on the remembered view, so calling it again applies changed colour or text to the
    // present control.
    if (_cachedSelectionView) _cachedSelectionView->Select(SelectionColor, SelectionText, MultiplayerIndex);
}

void SelectionViewProvider::DeselectPrevious() {
    // The index must still be the one passed to `Select`, or the view keeps the old player's mark.
    if (_cachedSelectionView) _cachedSelectionView->Deselect(MultiplayerIndex);
}

void SetSelectableImageColor::Describe(engine::Type<SetSelectableImageColor>& type) {
    type.Field("SelectableColor", &SetSelectableImageColor::SelectableColor, engine::ranges::Shares);
    type.Operation("SetColor", &SetSelectableImageColor::SetColor);
    type.Operation("UpdateColor", &SetSelectableImageColor::UpdateColor);
}

void SetSelectableImageColor::SetColor(Ref<Selectable> selectable) {
    // Restores before the colour is read below. If the same control is set twice, reading first
    // would store the painted colour as its own.
    if (const Ref<Graphic> previous = GraphicOf(_cachedSelectable)) previous->SetColor(_cachedColor);
    _cachedSelectable = selectable;
    if (const Ref<Graphic> graphic = GraphicOf(selectable)) _cachedColor = graphic->Color();
    UpdateColor();
}

void SetSelectableImageColor::UpdateColor() {
    // Leaves `_cachedColor` alone, so repainting never loses the control's own colour.
    if (const Ref<Graphic> graphic = GraphicOf(_cachedSelectable)) graphic->SetColor(SelectableColor);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
