#pragma once

#include "game/garage/CarData.h"
#include "game/garage/WheelLibrary.h"

namespace CarManagement {

/// Shows one of its children, which are the wheel models in the order of the library.
class WheelController : public engine::Component {
public:
    engine::Ref<Data::WheelLibrary> Library;

    void OnWheelSelected(int index);

    static void Describe(engine::Type<WheelController>& type);
    /// The wheels are modelled with a radius of 1, and the object's scale gives them theirs.
    std::string Validate() const override;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void Show(int index);

    engine::Ref<Data::CarData> _carData;
};

}  // namespace CarManagement
