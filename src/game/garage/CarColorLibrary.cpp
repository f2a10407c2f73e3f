/*
 * Keeps the four lists of paint on offer, with their prices and unlocked flags. FindContainer maps
 * a type to its list, and the other lookups build on it: GetColorData throws for an unknown type,
 * while GetPrice and IsUnlocked answer 0 and false. Load and Save pass the same name for a type,
 * so flags written by one are found by the other.
 */
#include "game/garage/CarColorLibrary.h"

#include <stdexcept>

#include "engine/services/AnalyticsService.h"

namespace Data::ColorManagement {

using namespace engine;

helpful::DefaultEventMessage ChangeMessageOf(CarColorType type) {
    using enum helpful::DefaultEventMessage;
    // The order must follow the numeric values of CarColorType, since the value is the position
    // here; at throws for a value past the fourth entry.
    constexpr std::array Messages{OnBodyColorChanged, OnWheelColorChanged, OnNeonColorChanged, OnWindowColorChanged};
    return Messages.at(static_cast<std::size_t>(type));
}

void CarColorLibrary::Describe(Type<CarColorLibrary>& type) {
    type.Field("BodyColor", &CarColorLibrary::BodyColor);
    type.Field("WheelColor", &CarColorLibrary::WheelColor);
    type.Field("WindowColor", &CarColorLibrary::WindowColor);
    type.Field("NeonColor", &CarColorLibrary::NeonColor);
}
ENGINE_REGISTER(CarColorLibrary);

std::string CarColorLibrary::Validate() const {
    for (const DataContainer* container :
         std::array<const DataContainer*, 4>{&BodyColor, &WheelColor, &WindowColor, &NeonColor}) {
        if (std::ssize(container->UIData) != container->GetItemCount()) return "each choice needs one entry of UIData";
    }
    return {};
}

void CarColorLibrary::Load() {
    for (const CarColorType type : AllColorTypes) GetColorData(type).Load(EnumName(type));
}

void CarColorLibrary::Save() {
    for (const CarColorType type : AllColorTypes) GetColorData(type).Save(EnumName(type));
}

void CarColorLibrary::AddDefaultColors(const CarData& carData) {
    // The lists are shared, so choice 0 belongs to the vehicle passed last. Neon is left out
    // because MaterialsOf throws for it.
    for (const CarColorType type : MaterialTypes) MaterialsOf(type).UpdateDefaultColor(carData, type);
}

DataContainer* CarColorLibrary::FindContainer(CarColorType type) {
    switch (type) {
        case CarColorType::Body: return &BodyColor;
        case CarColorType::Wheel: return &WheelColor;
        case CarColorType::Neon: return &NeonColor;
        case CarColorType::Window: return &WindowColor;
    }
    return nullptr;
}

DataContainer& CarColorLibrary::GetColorData(CarColorType colorType) {
    DataContainer* container = FindContainer(colorType);
    if (!container) throw std::out_of_range("type");
    return *container;
}

const DataContainer& CarColorLibrary::GetColorData(CarColorType colorType) const {
    return const_cast<CarColorLibrary&>(*this).GetColorData(colorType);
}

MaterialContainer& CarColorLibrary::MaterialsOf(CarColorType type) {
    // This test must come before the cast, which checks nothing itself: NeonColor is a
    // ColorContainer, not a MaterialContainer.
    if (type == CarColorType::Neon) throw std::invalid_argument("Neon color is not material");
    return static_cast<MaterialContainer&>(GetColorData(type));
}

int CarColorLibrary::GetPrice(CarColorType colorType, int index) {
    const DataContainer* container = FindContainer(colorType);
    return container ? container->PriceOf(index) : 0;
}

bool CarColorLibrary::IsUnlocked(CarColorType type, int index) {
    const DataContainer* container = FindContainer(type);
    // The bounds are tested first, so that -1, sent when neon is cleared, gives false instead of a
    // read outside the flags.
    return container && index >= 0 && index < std::ssize(container->UnlockedIndexes) &&
           container->UnlockedIndexes[index];
}

void CarColorLibrary::UnlockColor(CarColorType type, int index) {
    GetColorData(type).UnlockColor(index);
    // Writes all four lists, not just the changed one.
    Save();
    Service<AnalyticsService>().SendDesignEvent("Color:Unlock:" + EnumName(type), GetPrice(type, index));
}

}  // namespace Data::ColorManagement
