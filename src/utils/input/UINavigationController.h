#pragma once

#include "engine/Core.h"

namespace engine {
class Button;
class Selectable;
}  // namespace engine

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {

/// Keeps a selection of its own among controls and moves it by direction. Disabled, it does nothing.
class UINavigationController : public engine::Component {
public:
    bool IgnoreDisabledOrNotInteractable = false;
    bool SelectableNeedToBeChildOf = false;
    engine::Ref<engine::Transform> Parent;

    engine::WiredEvent<engine::Ref<engine::Selectable>> OnSelectableUpdate;
    engine::WiredEvent<engine::Ref<engine::Selectable>> OnSelect;

    const engine::Ref<engine::Selectable>& CurrentSelectable() const { return _currentSelectable; }

    /// Given none, it takes the first control that qualifies.
    void UpdateSelectable(engine::Ref<engine::Selectable> selectable);
    void MoveSelection(engine::Vector2 direction) { MoveSelection(engine::Vector3(direction)); }
    void MoveSelection(engine::Vector3 direction);
    /// Confirms the current control.
    void Select();

    static void Describe(engine::Type<UINavigationController>& type);

protected:
    void Started() override;

private:
    engine::Ref<engine::Selectable> FirstQualifying() const;

    bool _setSelectableOnStart = false;
    engine::Ref<engine::Button> _firstSelectedButton;
    engine::Ref<engine::Selectable> _currentSelectable;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
