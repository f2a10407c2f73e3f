#pragma once

#include "game/garage/CarData.h"
#include "game/garage/PaintListener.h"
#include "game/garage/WheelLibrary.h"

namespace CarManagement {

/// Ties a vehicle to its garage record, and saves the unlocked choices that the player makes for it.
/// A vehicle without a record, such as a rival's, keeps the looks and the tuning of its template.
class CarDataHolder : public PaintListener {
public:
    engine::Ref<::Data::CarData> Data;
    engine::Ref<::Data::WheelLibrary> Library;

    /// The record of the vehicle that `part` belongs to, if it has one.
    static engine::Ref<::Data::CarData> RecordOf(const engine::SceneMember& part);

    void OnWheelSelected(int index);

    static void Describe(engine::Type<CarDataHolder>& type);

protected:
    void Enabled() override;
    void Disabled() override;
    void OnPaintChosen(CarColorType type, int index) override;

private:
    bool IsCustomized() const { return Data && Data->IsActiveOnCustomization; }
};

}  // namespace CarManagement
