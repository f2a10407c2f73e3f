/*
 * Shows its mark for index -1 only, so index 0, the first real choice, already hides it; the base
 * class supplies the index for the neon type.
 */
#pragma once

#include "game/menu/PaintMark.h"

namespace MainMenu {

/// The choice of no neon.
class NeonDefaultSetter : public PaintMark {
public:
    engine::Ref<engine::SceneObject> SelectedState;

    void SetNeonDefault() { _carChanger->GetCurrentCarData()->SetNeonDefault(); }

    static void Describe(engine::Type<NeonDefaultSetter>& type);

protected:
    void SetSelectedState(int index) override { SelectedState->SetActive(index == -1); }
};

}  // namespace MainMenu
