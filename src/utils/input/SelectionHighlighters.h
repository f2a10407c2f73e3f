#pragma once

#include "engine/Core.h"

namespace engine {
class Selectable;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {

class SelectionView;

/// Moves one player's selection from one control's `SelectionView` to the next.
class SelectionViewProvider : public engine::Component {
public:
    engine::Color SelectionColor;
    std::string SelectionText;
    int MultiplayerIndex = -1;  ///< -1 for a single player

    void Select(engine::Ref<engine::Selectable> selectable);
    void SelectPrevious();
    void DeselectPrevious();

    static void Describe(engine::Type<SelectionViewProvider>& type);

protected:
    void Destroyed() override { DeselectPrevious(); }

private:
    engine::Ref<SelectionView> _cachedSelectionView;
};

/// Paints one control at a time, and gives the one before its own colour back.
class SetSelectableImageColor : public engine::Component {
public:
    engine::Color SelectableColor;

    void SetColor(engine::Ref<engine::Selectable> selectable);
    /// Paints the present control again.
    void UpdateColor();

    static void Describe(engine::Type<SetSelectableImageColor>& type);

private:
    engine::Ref<engine::Selectable> _cachedSelectable;
    engine::Color _cachedColor;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
