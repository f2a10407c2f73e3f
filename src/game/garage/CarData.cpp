/*
 * Holds one vehicle's ownership, selection and paint choices, and moves them between memory and
 * the save. Load must run before the choices are read, since it fills both maps; the methods that
 * change a choice then update memory and write the save in the same call. Choices are indexes into
 * the shared ColorLibrary: for materials 0 means the vehicle's own, and for neon a missing entry
 * means none.
 */
#include "game/garage/CarData.h"

#include "engine/content/ReferenceKind.h"
#include "engine/render/ModelParts.h"
#include "engine/services/AnalyticsService.h"
#include "foundation/events/EventController.h"
#include "foundation/saving/SaveController.h"
#include "game/garage/CarDataHolder.h"
#include "vehicle/adaptations/BikeController.h"
#include "vehicle/core/CarController.h"

namespace Data {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;
using helpful::SaveController;
using Morvane_Upgradables::Scripts::UpgradeType;

namespace {

/// The level's spawner drives what it finds on the template's top object.
constexpr ReferenceKind DrivenVehicle =
    CopiedWith<Rudvane::CarController, CarManagement::CarDataHolder>("a vehicle to drive");
/// The garage shows the model's parts, painted as the record that it holds says.
constexpr ReferenceKind ShownVehicle =
    CopiedWith<ModelParts, CarManagement::CarDataHolder>("a vehicle as the garage shows it");

// Two prefixes keep the colour and material indexes of one type and vehicle under separate keys.
// After a change of prefix, earlier saves would no longer be found.
constexpr std::string_view ColorPrefix = "CurrentColorIndex_";
constexpr std::string_view MaterialPrefix = "CurrentMaterialIndex_";
constexpr int NoChoice = -1;

}  // namespace

// The bought, selected and chosen state is left out here, as it comes from the save through Load.
void CarData::Describe(engine::Type<CarData>& type) {
    type.Field("Name", &CarData::Name);
    type.Field("Title", &CarData::Title);
    type.Field("Icon", &CarData::Icon);
    type.Field("VisualTemplate", &CarData::VisualTemplate).Kind(ShownVehicle);
    type.Field("GameTemplate", &CarData::GameTemplate).Kind(DrivenVehicle);
    type.Field("ColorLibrary", &CarData::ColorLibrary);
    type.Field("Type", &CarData::Type);
    type.Field("IsVIP", &CarData::IsVIP);
    type.Field("UnlockByDefault", &CarData::UnlockByDefault);
    type.Field("Price", &CarData::Price, ranges::Money);
    type.Field("AccelerationUpgrade", &CarData::AccelerationUpgrade);
    type.Field("SpeedUpgrade", &CarData::SpeedUpgrade);
    type.Field("BreakUpgrade", &CarData::BreakUpgrade);
    type.Field("HandlingUpgrade", &CarData::HandlingUpgrade);
    type.Field("DefaultBodyMaterial", &CarData::DefaultBodyMaterial);
    type.Field("DefaultWheelMaterial", &CarData::DefaultWheelMaterial);
    type.Field("DefaultWindowMaterial", &CarData::DefaultWindowMaterial);
    type.Field("DefaultBodyUIData", &CarData::DefaultBodyUIData);
    type.Field("DefaultWheelUIData", &CarData::DefaultWheelUIData);
    type.Field("DefaultWindowUIData", &CarData::DefaultWindowUIData);
}
ENGINE_REGISTER(CarData);

std::string CarData::Validate() const {
    const bool complete = ColorLibrary && AccelerationUpgrade && SpeedUpgrade && BreakUpgrade && HandlingUpgrade;
    if (!complete || Name.empty()) return "a vehicle needs a name, a colour library and four upgrade lines";
    // These null tests must come first, because the check below reads through GameTemplate.
    if (!VisualTemplate || !GameTemplate) return "a vehicle needs a template to show and one to drive";
    // The garage offers a vehicle for the levels of its Type, and a level drives whatever the template makes: a car
    // level would be given a motorcycle, or a motorcycle level a car with no rider.
    const bool motorcycle = GameTemplate->Find<Rudvane::BikeBase>() != nullptr;
    // A motorcycle template with Type Car compares true with false and falls through; the message
    // then says that Type claims a car but the template gives a motorcycle.
    if (motorcycle == (Type == VehicleType::Motorcycle)) return "";
    const auto kind = [](bool motorcycle) { return motorcycle ? "a motorcycle" : "a car"; };
    return fmt::format("{}: Type: {} says it is {}, but its GameTemplate ({}) gives {}", DeclaredAt("Type"),
                       EnumName(Type), kind(!motorcycle), DeclaredAt("GameTemplate"), kind(motorcycle));
}

void CarData::Load() {
    IsBought = SaveController::Load("CarIsBought" + Name, UnlockByDefault);
    IsSelected = SaveController::Load("CarIsSelected" + Name, false);
    SelectedColorIndexes = LoadChoices(ColorPrefix);
    SelectedMaterialsIndexes = LoadChoices(MaterialPrefix);
    _selectedWheelIndex = SaveController::Load("CarWheelIndex" + Name, 0);
    IsActiveOnCustomization = false;
    // The library is shared, so only a selected vehicle puts its own materials at choice 0;
    // loading the others must not replace them.
    if (IsSelected) UpdateDefaultColors();
    for (const UpgradeLine& line : {HandlingUpgrade, AccelerationUpgrade, SpeedUpgrade, BreakUpgrade}) line->Load();
}

// The parts are joined without a separator, and Name comes last, so renaming a vehicle cuts it off
// from its saved choices.
std::string CarData::KeyOf(std::string_view prefix, CarColorType type) const {
    return std::string(prefix) + EnumName(type) + Name;
}

// With a count of 6, a saved 5 is kept, while 6 or -1 becomes 0 for a material and no entry for
// neon. Neon is counted apart because MaterialsOf throws for it.
CarData::Choices CarData::LoadChoices(std::string_view prefix) const {
    Choices choices;
    for (const CarColorType type : ColorManagement::AllColorTypes) {
        const bool isNeon = type == CarColorType::Neon;
        const int count =
            isNeon ? ColorLibrary->NeonColor.GetItemCount() : ColorLibrary->MaterialsOf(type).CountWithDefault();
        const int saved = SaveController::Load(KeyOf(prefix, type), NoChoice);
        if (saved >= 0 && saved < count) {
            choices[type] = saved;
        } else if (!isNeon) {
            choices[type] = 0;
        }
    }
    return choices;
}

void CarData::SaveChoices(std::string_view prefix, const Choices& choices) const {
    for (const auto& [type, index] : choices) SaveController::Save(KeyOf(prefix, type), index);
}

// The flag and the save are set before the message, so a listener already finds the vehicle
// bought. This method takes no payment itself; Price only goes to the analytics event.
void CarData::OnBought() {
    IsBought = true;
    SaveController::Save("CarIsBought" + Name, true);
    EventController::Invoke(DefaultEventMessage::OnCarBought, this);
    Service<AnalyticsService>().SendDesignEvent(EnumName(Type) + ":Bought", Price);
}

// Does not clear the flags of other vehicles; CarLibrary::OnSelected does that by calling this for
// each vehicle of the kind.
void CarData::SetSelected(bool flag) {
    IsSelected = flag;
    if (flag) UpdateDefaultColors();
    SaveController::Save("CarIsSelected" + Name, flag);
}

void CarData::OnColorChanged(CarColorType colorType, Color color) {
    // Looks only in the neon list, so colorType has to be Neon. An unlisted colour throws before
    // the map or the save changes.
    SelectedColorIndexes.insert_or_assign(colorType, ColorLibrary->NeonColor.GetColorIndex(color));
    SaveChoices(ColorPrefix, SelectedColorIndexes);
}

void CarData::OnMaterialChanged(CarColorType colorType, Ref<Material> material) {
    SelectedMaterialsIndexes.insert_or_assign(colorType, ColorLibrary->GetMaterialIndex(colorType, material));
    SaveChoices(MaterialPrefix, SelectedMaterialsIndexes);
}

// Saves -1 by itself, because SaveChoices writes only entries still in the map, and the old index
// would come back at the next Load. Given -1, CarColorController turns the lights off, and
// CarDataHolder drops it as not unlocked.
void CarData::SetNeonDefault() {
    SelectedColorIndexes.erase(CarColorType::Neon);
    SaveController::Save(KeyOf(ColorPrefix, CarColorType::Neon), NoChoice);
    EventController::Invoke(DefaultEventMessage::OnNeonColorChanged, NoChoice);
}

void CarData::SetSelectedWheelIndex(int index) {
    _selectedWheelIndex = index;
    SaveController::Save("CarWheelIndex" + Name, index);
}

// Changes memory only: with a count of 4, an index of 6 becomes 0 here, but the save keeps 6 until
// SetSelectedWheelIndex writes.
void CarData::LimitWheelIndex(int count) {
    if (_selectedWheelIndex < 0 || _selectedWheelIndex >= count) _selectedWheelIndex = 0;
}

Color CarData::GetSelectedColor(CarColorType type) const {
    return HaveSelectedColor(type) ? ColorLibrary->NeonColor.GetColor(SelectedColorIndexes.at(type)) : Color::White;
}

// Choice 0 is read from this vehicle, not from the library, whose entry 0 belongs to the vehicle
// that filled it last. Neon becomes -1 here and ends as null, without reaching MaterialsOf, which
// throws for it.
Ref<Material> CarData::GetSelectedMaterial(CarColorType type) const {
    const int index = type == CarColorType::Neon ? NoChoice : GetSelectedDataIndex(type);
    return index > 0 ? ColorLibrary->GetMaterial(type, index) : GetDefaultMaterial(type);
}

int CarData::GetSelectedDataIndex(CarColorType type) const {
    const Choices& choices = type == CarColorType::Neon ? SelectedColorIndexes : SelectedMaterialsIndexes;
    return choices.contains(type) ? choices.at(type) : NoChoice;
}

Ref<Material> CarData::GetDefaultMaterial(CarColorType type) const {
    switch (type) {
        case CarColorType::Body: return DefaultBodyMaterial;
        case CarColorType::Wheel: return DefaultWheelMaterial;
        case CarColorType::Window: return DefaultWindowMaterial;
        default: return nullptr;
    }
}

std::optional<CarData::ColorUIData> CarData::GetDefaultColorUIData(CarColorType type) const {
    switch (type) {
        case CarColorType::Body: return DefaultBodyUIData;
        case CarColorType::Wheel: return DefaultWheelUIData;
        case CarColorType::Window: return DefaultWindowUIData;
        default: return std::nullopt;
    }
}

CarData::UpgradeLine CarData::LineOf(UpgradeType type) const {
    switch (type) {
        case UpgradeType::Acceleration: return AccelerationUpgrade;
        case UpgradeType::Speed: return SpeedUpgrade;
        case UpgradeType::Handling: return HandlingUpgrade;
        case UpgradeType::Break: return BreakUpgrade;
    }
    return nullptr;
}

}  // namespace Data
