#include "utils/input/UINavigationController.h"

#include "engine/ui/Button.h"
#include "utils/helpers/InterfaceHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {

using namespace engine;

ENGINE_REGISTER(UINavigationController);

void UINavigationController::Describe(engine::Type<UINavigationController>& type) {
    type.Field("_setSelectableOnStart", &UINavigationController::_setSelectableOnStart);
    type.Field("_firstSelectedButton", &UINavigationController::_firstSelectedButton);
    type.Field("IgnoreDisabledOrNotInteractable", &UINavigationController::IgnoreDisabledOrNotInteractable);
    type.Field("SelectableNeedToBeChildOf", &UINavigationController::SelectableNeedToBeChildOf);
    type.Field("Parent", &UINavigationController::Parent);
    type.Field("OnSelectableUpdate", &UINavigationController::OnSelectableUpdate);
    type.Field("OnSelect", &UINavigationController::OnSelect);
    type.Operation("UpdateSelectable", &UINavigationController::UpdateSelectable);
    type.Operation("MoveSelection", engine::Overload<Vector2>(&UINavigationController::MoveSelection));
    type.Operation("MoveSelection", engine::Overload<Vector3>(&UINavigationController::MoveSelection));
    type.Operation("Select", &UINavigationController::Select);
}

void UINavigationController::Started() {
    if (_setSelectableOnStart) UpdateSelectable(_firstSelectedButton);
}

void UINavigationController::UpdateSelectable(Ref<Selectable> selectable) {
    if (!IsEnabled()) return;
    _currentSelectable = selectable ? selectable : FirstQualifying();
    if (_currentSelectable) OnSelectableUpdate.Invoke(_currentSelectable);
}

Ref<Selectable> UINavigationController::FirstQualifying() const {
    for (const Ref<Selectable>& candidate : Selectable::All()) {
        if (IgnoreDisabledOrNotInteractable && !(candidate->IsActiveAndEnabled() && candidate->IsInteractable()))
            continue;
        if (SelectableNeedToBeChildOf && Parent && !candidate->GetTransform().IsWithin(*Parent)) continue;
        return candidate;
    }
    return nullptr;
}

void UINavigationController::MoveSelection(Vector3 direction) {
    if (!IsEnabled() || !_currentSelectable || Approximately(direction, Vector3::Zero)) return;
    const Ref<Selectable> next = HelpersAndExtensions::CustomFindSelectable(
        *_currentSelectable, direction, IgnoreDisabledOrNotInteractable, SelectableNeedToBeChildOf ? Parent : nullptr);
    if (next) UpdateSelectable(next);
}

void UINavigationController::Select() {
    const Ref<Selectable> selected = _currentSelectable;
    if (!IsEnabled() || !selected) return;
    if (const Ref<Button> button = selected.As<Button>()) button->OnClick.Invoke();
    OnSelect.Invoke(selected);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
