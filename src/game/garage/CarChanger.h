#pragma once

#include "game/economy/Buyer.h"
#include "game/garage/CarLibrary.h"
#include "game/garage/WheelLibrary.h"

namespace Manager {

/// Runs the garage: it shows one vehicle on the stand, browses the catalogue, selects what is owned the moment it is
/// shown, and offers the rest for sale.
class CarChanger : public engine::Component {
public:
    using Vehicle = engine::Ref<Data::CarData>;

    engine::CallbackList<Vehicle> OnCarChanged;        ///< the selected vehicle
    engine::CallbackList<Vehicle> OnVisualCarChanged;  ///< the shown one, owned or not

    engine::Ref<Data::CarLibrary> Library;
    engine::Ref<Data::WheelLibrary> WheelLibrary;
    engine::Ref<engine::Transform> ActiveVehicleHolder;
    engine::Ref<engine::Transform> DeactiveVehicleHolder;  ///< where the other kind waits, out of view
    engine::Ref<Morvane::Scripts::UI::Buyer> CarBuyButton;
    engine::Ref<engine::SceneObject> VIPBadge;
    engine::Ref<engine::SceneObject> MenuBar;  ///< shown only for a vehicle that is owned
    engine::Ref<engine::SceneObject> LeftButton;
    engine::Ref<engine::SceneObject> RightButton;
    Data::VehicleType ActiveVehicleType = Data::VehicleType::Car;

    /// The selected vehicle of the active kind, which need not be the one shown.
    Vehicle GetCurrentCarData() const { return Library->GetSelectedCarData(ActiveVehicleType); }
    Vehicle ShownVehicle() const { return ShownOf(ActiveVehicleType); }

    void ChangeCar(bool next);
    void SetTypeCar();
    void SetTypeMotorcycle();
    void ForceSelectCar(Vehicle data);
    void OnCarBought(Vehicle data);
    /// Takes back whatever locked paint or wheels are being tried on.
    void RemoveCarPreviewColors();

    static void Describe(engine::Type<CarChanger>& type);
    std::string Validate() const override;

protected:
    void Created() override;

private:
    /// What is shown of one kind.
    struct Stand {
        int Index = 0;
        engine::Ref<engine::SceneObject> Model;
    };

    Stand& StandOf(Data::VehicleType type) { return type == Data::VehicleType::Car ? _currentCar : _currentMotorcycle; }
    Vehicle ShownOf(Data::VehicleType type) const;

    void SpawnInitialVehicles();
    void ShowEntry(Data::VehicleType type, int index);
    void ChangeCarVisual(bool next) { Browse(Data::VehicleType::Car, next); }
    void ChangeMotorVisual(bool next) { Browse(Data::VehicleType::Motorcycle, next); }
    void Browse(Data::VehicleType type, bool next);
    void UpdateCurrentVisualVehicle();
    void SetVehicleType(Data::VehicleType vehicleType);
    void Present();
    void SelectCurrentVisual();
    void Offer(const Data::CarData& vehicle);
    void SetBuyer();
    void UpdateButtonActivity();

    Stand _currentCar;
    Stand _currentMotorcycle;
};

}  // namespace Manager
