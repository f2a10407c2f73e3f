#pragma once

#include "foundation/events/Messages.h"
#include "game/garage/DataContainer.h"

namespace Data::ColorManagement {

/// The kinds of paint, in the order in which they are saved.
inline constexpr CarColorType AllColorTypes[] = {CarColorType::Body, CarColorType::Wheel, CarColorType::Neon,
                                                 CarColorType::Window};
/// The kinds whose choices are materials.
inline constexpr CarColorType MaterialTypes[] = {CarColorType::Body, CarColorType::Wheel, CarColorType::Window};

/// The message by which the garage announces a choice of this kind, with its index.
helpful::DefaultEventMessage ChangeMessageOf(CarColorType type);

/// All the paint on offer. What is unlocked belongs to the library, and so to every vehicle that uses it.
class CarColorLibrary : public engine::Asset {
public:
    MaterialContainer BodyColor;
    MaterialContainer WheelColor;
    MaterialContainer WindowColor;
    ColorContainer NeonColor;

    void Load();
    void Save();
    /// Makes the vehicle's own materials choice 0.
    void AddDefaultColors(const CarData& carData);

    DataContainer& GetColorData(CarColorType colorType);
    const DataContainer& GetColorData(CarColorType colorType) const;
    /// Throws for neon.
    MaterialContainer& MaterialsOf(CarColorType type);

    int GetPrice(CarColorType colorType, int index);
    /// False for a choice that does not exist.
    bool IsUnlocked(CarColorType type, int index);
    void UnlockColor(CarColorType type, int index);

    engine::Color GetColor(CarColorType type, int index) { return GetColorData(type).GetColor(index); }
    engine::Ref<engine::Material> GetMaterial(CarColorType type, int index) {
        return MaterialsOf(type).Materials.at(index);
    }
    int GetMaterialIndex(CarColorType type, engine::Ref<engine::Material> material) {
        return MaterialsOf(type).GetMaterialIndex(material);
    }
    const ColorUIData& GetUIData(CarColorType type, int index) { return GetColorData(type).UIData.at(index); }

    std::string Validate() const override;
    static void Describe(engine::Type<CarColorLibrary>& type);

private:
    DataContainer* FindContainer(CarColorType type);
};

}  // namespace Data::ColorManagement
