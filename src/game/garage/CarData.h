#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/garage/CarColorLibrary.h"
#include "game/garage/UpgradableSo.h"
#include "game/garage/VehicleType.h"

namespace Data {

/// One car or motorcycle of the garage: its description, and what the player has bought and chosen for it.
/// Every change is saved at once, under keys that end in `Name`.
class CarData : public engine::Asset {
public:
    using CarColorType = ColorManagement::CarColorType;
    using ColorUIData = ColorManagement::ColorUIData;
    using UpgradeLine = engine::Ref<Morvane_Upgradables::Scripts::UpgradableSo>;

    std::string Name;   ///< also the end of its save keys
    std::string Title;  ///< what the player reads; the name while there is none
    engine::Ref<engine::Sprite> Icon;
    engine::Ref<engine::SceneObject> VisualTemplate;  ///< shown in the garage
    engine::Ref<engine::SceneObject> GameTemplate;    ///< driven
    engine::Ref<ColorManagement::CarColorLibrary> ColorLibrary;
    VehicleType Type = VehicleType::Car;
    bool IsVIP = false;  ///< cannot be bought
    bool UnlockByDefault = false;
    int Price = 0;
    UpgradeLine AccelerationUpgrade, SpeedUpgrade, BreakUpgrade, HandlingUpgrade;
    engine::Ref<engine::Material> DefaultBodyMaterial, DefaultWheelMaterial, DefaultWindowMaterial;
    ColorUIData DefaultBodyUIData, DefaultWheelUIData, DefaultWindowUIData;

    bool IsBought = false;
    bool IsSelected = false;
    bool IsActiveOnCustomization = false;  ///< only such a vehicle heeds the garage's messages
    std::map<CarColorType, int> SelectedColorIndexes;
    std::map<CarColorType, int> SelectedMaterialsIndexes;  ///< 0 is the vehicle's own material

    /// A saved index that names no choice reads as that key's default.
    const std::string& ShownName() const { return Title.empty() ? Name : Title; }

    void Load();
    void OnBought();
    void SetSelected(bool flag);
    void UpdateDefaultColors() const { ColorLibrary->AddDefaultColors(*this); }

    void OnColorChanged(CarColorType colorType, engine::Color color);
    void OnMaterialChanged(CarColorType colorType, engine::Ref<engine::Material> material);
    void SetNeonDefault();

    int GetSelectedWheelIndex() const { return _selectedWheelIndex; }
    void SetSelectedWheelIndex(int index);
    /// Falls back to the first wheel when the chosen one is not among the `count` that exist.
    void LimitWheelIndex(int count);

    bool HaveSelectedColor(CarColorType type) const { return SelectedColorIndexes.contains(type); }
    bool HaveSelectedMaterial(CarColorType type) const { return SelectedMaterialsIndexes.contains(type); }
    engine::Color GetSelectedColor(CarColorType type) const;
    engine::Ref<engine::Material> GetSelectedMaterial(CarColorType type) const;
    /// The chosen neon colour or material; -1 for none.
    int GetSelectedDataIndex(CarColorType type) const;
    /// None for neon.
    engine::Ref<engine::Material> GetDefaultMaterial(CarColorType type) const;
    std::optional<ColorUIData> GetDefaultColorUIData(CarColorType type) const;

    UpgradeLine LineOf(Morvane_Upgradables::Scripts::UpgradeType type) const;

    std::string Validate() const override;
    static void Describe(engine::Type<CarData>& type);

private:
    using Choices = std::map<CarColorType, int>;

    Choices LoadChoices(std::string_view prefix) const;
    void SaveChoices(std::string_view prefix, const Choices& choices) const;
    std::string KeyOf(std::string_view prefix, CarColorType type) const;

    int _selectedWheelIndex = 0;
};

}  // namespace Data
