#pragma once

#include "game/garage/CarChanger.h"
#include "game/garage/PaintListener.h"

namespace MainMenu {

/// The base of what carries the mark of one paint choice. The mark follows the selected vehicle and every preview.
class PaintMark : public CarManagement::PaintListener {
protected:
    /// Shows the mark or not, given the index that is chosen.
    virtual void SetSelectedState(int index) = 0;
    void UpdateSelectState(engine::Ref<Data::CarData> vehicle) {
        SetSelectedState(vehicle->GetSelectedDataIndex(_type));
    }

    void Created() override;
    void Enabled() override;
    void OnPaintChosen(CarColorType, int index) final { SetSelectedState(index); }

    engine::Ref<Manager::CarChanger> _carChanger;
    CarColorType _type = CarColorType::Neon;
};

}  // namespace MainMenu
