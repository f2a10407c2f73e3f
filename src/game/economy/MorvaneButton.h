#pragma once

#include "engine/ui/Button.h"
#include "game/economy/MorvaneColors.h"

namespace Morvane::Scripts::UI {

/// Gives the button beside it the game's press animation and theme colour.
class MorvaneButton : public engine::Component {
public:
    bool Interactable = true;
    engine::WiredEvent<> OnClick;
    bool Colorize = true;
    bool DimOnDisable = true;
    bool ClickScaleEffect = true;
    engine::Color UiColor = Utilities::MorvaneColors::Blue();

    void Initialize();
    void SetInteractable(bool interactable);
    void UpdateInteractableState();
    void Clicked() { OnClick.Invoke(); }
    /// Brings the colour group on this object in line with `Colorize` and `UiColor`. Templates come with theirs.
    void ApplyColors();

    static void Describe(engine::Type<MorvaneButton>& type);

protected:
    void Created() override { Initialize(); }
    void Enabled() override;
    void Disabled() override;

private:
    bool _isInitialized = false;
    engine::Ref<engine::Button> _button;
};

}  // namespace Morvane::Scripts::UI
