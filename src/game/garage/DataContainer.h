#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/garage/IncrementalValue.h"

namespace Data {
class CarData;
}

namespace Data::ColorManagement {

/// What can be painted. `Wheel` is the rims.
ENGINE_ENUM(CarColorType, Body, Wheel, Neon, Window);

/// How a choice looks on its button. Written bare, it is the colour.
struct ColorUIData {
    int Index = 0;
    engine::Ref<engine::Sprite> Icon;
    engine::Color UIColor;

    static void Describe(engine::Type<ColorUIData>& type);
};

/// The choices for one kind of paint: their prices, their buttons, and which of them are unlocked.
class DataContainer {
public:
    Morvane_Upgradables::Scripts::IncrementalValue Price;  ///< choice i costs the value at level i + 1
    std::vector<bool> UnlockedIndexes;
    std::vector<ColorUIData> UIData;

    virtual ~DataContainer() = default;
    virtual void Load(const std::string& saveName) = 0;
    virtual void Save(const std::string& saveName) const = 0;
    virtual int GetItemCount() const = 0;
    virtual engine::Color GetColor(int index) const = 0;

    void UnlockColor(int index) { UnlockedIndexes.at(index) = true; }
    int PriceOf(int index) const;

    static void Describe(engine::Type<DataContainer>& type);
};

/// The neon colours.
class ColorContainer : public DataContainer {
public:
    std::vector<engine::Color> Colors;

    void Load(const std::string& saveName) override;
    void Save(const std::string& saveName) const override;
    int GetItemCount() const override { return static_cast<int>(Colors.size()); }
    engine::Color GetColor(int index) const override { return Colors.at(index); }

    /// Throws for a colour that is not offered.
    int GetColorIndex(engine::Color color) const;
    void GetColorData(int index, engine::Color& color, int& price, bool& isUnlocked) const;

    static void Describe(engine::Type<ColorContainer>& type);
};

/// Body, rim or window materials. While a scene with a `DataLoader` lasts, choice 0 is one vehicle's own material.
class MaterialContainer : public DataContainer {
public:
    bool HaveDefaultData = false;
    std::vector<engine::Ref<engine::Material>> Materials;

    void Load(const std::string& saveName) override;
    void Save(const std::string& saveName) const override;
    int GetItemCount() const override { return static_cast<int>(Materials.size()); }
    engine::Color GetColor(int index) const override { return Materials.at(index)->MainColor; }

    /// Counts choice 0 whether or not it has been inserted yet.
    int CountWithDefault() const { return GetItemCount() + (_defaultColorAssigned ? 0 : 1); }
    /// Throws for a material that is not offered.
    int GetMaterialIndex(engine::Ref<engine::Material> material) const;

    void UpdateDefaultColor(const CarData& data, CarColorType type);
    void RemoveDefaultColor();

    static void Describe(engine::Type<MaterialContainer>& type);

private:
    bool _defaultColorAssigned = false;
};

}  // namespace Data::ColorManagement
