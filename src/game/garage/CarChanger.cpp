/*
 * Keeps one stand for cars and one for motorcycles, each with a catalogue index and a pooled
 * model, and puts the active kind's model in view. Browsing, switching kind and forced selection
 * replace the model through ShowEntry and then run Present, which selects an owned vehicle or
 * offers an unowned one. Paint and wheels being tried on are taken back before the shown vehicle
 * changes, since that step works on whatever is shown at the time. Both stands must be filled
 * before a kind can be set.
 */
#include "game/garage/CarChanger.h"

#include <algorithm>

#include "engine/scene/LoadBudget.h"
#include "engine/scene/ObjectPool.h"
#include "foundation/events/EventController.h"

namespace Manager {

using namespace engine;
using Data::VehicleType;
using Data::ColorManagement::CarColorType;
using helpful::DefaultEventMessage;
using helpful::EventController;

void CarChanger::Describe(Type<CarChanger>& type) {
    type.ExecutionOrder(-50);  // the garage's widgets ask it for the selection when they are created
    type.Field("Library", &CarChanger::Library);
    type.Field("WheelLibrary", &CarChanger::WheelLibrary);
    type.Field("ActiveVehicleHolder", &CarChanger::ActiveVehicleHolder);
    type.Field("DeactiveVehicleHolder", &CarChanger::DeactiveVehicleHolder);
    type.Field("CarBuyButton", &CarChanger::CarBuyButton).Needed();
    type.Field("VIPBadge", &CarChanger::VIPBadge);
    type.Field("MenuBar", &CarChanger::MenuBar);
    type.Field("LeftButton", &CarChanger::LeftButton);
    type.Field("RightButton", &CarChanger::RightButton);
    type.Field("ActiveVehicleType", &CarChanger::ActiveVehicleType);
    type.Operation("ChangeCar", &CarChanger::ChangeCar);
    type.Operation("SetTypeCar", &CarChanger::SetTypeCar);
    type.Operation("SetTypeMotorcycle", &CarChanger::SetTypeMotorcycle);
    type.Operation("RemoveCarPreviewColors", &CarChanger::RemoveCarPreviewColors);
}
ENGINE_REGISTER(CarChanger);

// Finds the model with the most objects in the catalogue and checks the budget as if each copy
// were that large. Empty entries and vehicles without a model are passed over, and a missing
// library raises no complaint here.
std::string CarChanger::Validate() const {
    if (!Library) return "";
    const SceneObject* largest = nullptr;
    for (const VehicleType type : EnumValues<VehicleType>()) {
        for (const Vehicle& vehicle : Library->Of(type)) {
            const SceneObject* shown = vehicle ? vehicle->VisualTemplate.Get() : nullptr;
            if (shown && (!largest || LoadBudget::ObjectsIn(*shown) > LoadBudget::ObjectsIn(*largest))) largest = shown;
        }
    }
    // A stand of each kind, and the models that the pool keeps resting in the world once they were browsed past.
    const std::size_t copies = EnumValues<VehicleType>().size() + ObjectPool::RestingLimit;
    return largest ? LoadBudget::FaultOf(*largest, copies, "Library") : "";
}

void CarChanger::Created() {
    CarBuyButton->OnEnabled.Add({this, &CarChanger::SetBuyer});
    // The two steps after this one read the stands' indices and models, so the stands are filled
    // first.
    SpawnInitialVehicles();
    RemoveCarPreviewColors();
    SetVehicleType(VehicleType::Car);
    EventController::AddListener(DefaultEventMessage::OnCarBought, this, &CarChanger::OnCarBought);
    EventController::AddListener(DefaultEventMessage::ForceSelectCar, this, &CarChanger::ForceSelectCar);
}

// The checked access throws when the index lies outside the catalogue, rather than reading past
// its end.
CarChanger::Vehicle CarChanger::ShownOf(VehicleType type) const {
    return Library->Of(type).at((type == VehicleType::Car ? _currentCar : _currentMotorcycle).Index);
}

void CarChanger::SpawnInitialVehicles() {
    // The kind out of view gets a model too, because SetVehicleType moves the models of both.
    for (const VehicleType type : EnumValues<VehicleType>()) ShowEntry(type, Library->GetLastSelectedCarIndex(type));
    Library->GetSelectedCarData(VehicleType::Car)->SetSelected(true);
}

void CarChanger::ShowEntry(VehicleType type, int index) {
    Stand& stand = StandOf(type);
    ObjectPool& pool = Service<ObjectPool>();
    // The new model takes the old one's place, so the parent must be read before the old model
    // goes back to the pool. The first model of a stand starts out of view.
    const Ref<Transform> holder = stand.Model ? stand.Model->GetTransform().Parent() : DeactiveVehicleHolder;
    if (stand.Model) pool.Despawn(stand.Model);
    // Set before the spawn, because ShownOf looks the vehicle up by this index.
    stand.Index = index;
    stand.Model = pool.Spawn(ShownOf(type)->VisualTemplate, holder);
    stand.Model->GetTransform().SetLocalRotation(Quaternion::Identity);
}

void CarChanger::ChangeCar(bool next) {
    RemoveCarPreviewColors();
    ActiveVehicleType == VehicleType::Car ? ChangeCarVisual(next) : ChangeMotorVisual(next);
}

void CarChanger::Browse(VehicleType type, bool next) {
    const int index = StandOf(type).Index + (next ? 1 : -1);
    // Browsing stops at both ends instead of wrapping round: with 5 vehicles, next at index 4
    // gives 5 and changes nothing.
    if (index < 0 || index >= std::ssize(Library->Of(type))) return;
    ShowEntry(type, index);
    Present();
}

void CarChanger::SetTypeCar() {
    RemoveCarPreviewColors();
    SetVehicleType(VehicleType::Car);
}

void CarChanger::SetTypeMotorcycle() {
    RemoveCarPreviewColors();
    SetVehicleType(VehicleType::Motorcycle);
}

void CarChanger::ForceSelectCar(Vehicle data) {
    RemoveCarPreviewColors();
    const Data::CarLibrary::Vehicles& ofItsKind = Library->Of(data->Type);
    const auto found = std::ranges::find(ofItsKind, data);
    // A vehicle that is not in the catalogue leaves the stand as it was, though previews have been
    // taken back by now.
    if (found == ofItsKind.end()) return;
    ShowEntry(data->Type, static_cast<int>(found - ofItsKind.begin()));
    SetVehicleType(data->Type);
}

void CarChanger::OnCarBought(Vehicle data) {
    // A purchase of some other vehicle does not disturb the stand. For the shown one selecting is
    // enough, as the model stays the same.
    if (ShownVehicle() == data) SelectCurrentVisual();
}

void CarChanger::UpdateCurrentVisualVehicle() {
    // An unbought vehicle does not stay on the stand when a kind is set; the last selected one of
    // that kind returns.
    if (!ShownVehicle()->IsBought) ShowEntry(ActiveVehicleType, Library->GetLastSelectedCarIndex(ActiveVehicleType));
}

void CarChanger::SetVehicleType(VehicleType vehicleType) {
    // Must come before the active kind changes, because it works on the kind being left.
    UpdateCurrentVisualVehicle();
    ActiveVehicleType = vehicleType;
    for (const VehicleType type : EnumValues<VehicleType>()) {
        Transform& model = StandOf(type).Model->GetTransform();
        // The new parent alone would keep the old local pose, so the pose is reset next to centre
        // the model on its holder.
        model.SetParent(type == vehicleType ? ActiveVehicleHolder : DeactiveVehicleHolder, Keep::LocalPose);
        model.SetLocalPose(Vector3::Zero, Quaternion::Identity);
    }
    Present();
}

// Brings the buttons, badge and listeners in line with the shown vehicle. For an owned one
// OnCarChanged fires during selection, ahead of OnVisualCarChanged; for an unowned one only the
// latter fires.
void CarChanger::Present() {
    const Vehicle shown = ShownVehicle();
    if (shown->IsBought) {
        SelectCurrentVisual();
    } else {
        Offer(*shown);
    }
    OnVisualCarChanged.Invoke(shown);
    shown->UpdateDefaultColors();
    UpdateButtonActivity();
}

void CarChanger::SelectCurrentVisual() {
    Library->OnSelected(StandOf(ActiveVehicleType).Index, ActiveVehicleType);
    Library->ActiveOnCustomization(ShownVehicle());
    MenuBar->SetActive(true);
    // Cleared so that the button no longer holds the purchase of a vehicle that is already owned.
    CarBuyButton->OnBuySuccesAction = nullptr;
    CarBuyButton->GetSceneObject().SetActive(false);
    VIPBadge->SetActive(false);
    OnCarChanged.Invoke(ShownVehicle());
}

void CarChanger::Offer(const Data::CarData& vehicle) {
    MenuBar->SetActive(false);
    VIPBadge->SetActive(vehicle.IsVIP);
    // A VIP vehicle gets the badge in place of the buy button, so no price is set for it.
    CarBuyButton->GetSceneObject().SetActive(!vehicle.IsVIP);
    // Going from one unbought vehicle to the next can find the button already on, so the price is
    // not left to its enabling callback.
    if (!vehicle.IsVIP) SetBuyer();
}

void CarChanger::SetBuyer() {
    const Vehicle shown = ShownVehicle();
    CarBuyButton->SetCost(shown->Price);
    // The action is bound to this one vehicle, so it has to be renewed whenever another is shown,
    // or the purchase would go to the earlier one.
    CarBuyButton->OnBuySuccesAction = {shown.Get(), &Data::CarData::OnBought};
}

void CarChanger::RemoveCarPreviewColors() {
    // The messages reach the vehicle being customised, which must not be given another vehicle's choices.
    const Vehicle shown = ShownVehicle();
    if (!shown->IsActiveOnCustomization) return;
    for (const CarColorType type :
         {CarColorType::Body, CarColorType::Wheel, CarColorType::Window, CarColorType::Neon}) {
        // Sending the vehicle's own stored choice again overwrites the colour being tried on.
        EventController::Invoke(ChangeMessageOf(type), shown->GetSelectedDataIndex(type));
    }
    WheelLibrary->OnSelected(shown->GetSelectedWheelIndex(), ActiveVehicleType);
}

void CarChanger::UpdateButtonActivity() {
    const int index = StandOf(ActiveVehicleType).Index;
    LeftButton->SetActive(index > 0);
    // With 5 vehicles the right button goes at index 4, since 4 + 1 is not below 5; a catalogue of
    // one hides both.
    RightButton->SetActive(index + 1 < std::ssize(Library->Of(ActiveVehicleType)));
}

}  // namespace Manager
