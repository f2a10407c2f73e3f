/*
 * Stores the lists of paint choices with their prices, display data and unlocked flags, and
 * converts between a choice and its index. Choices, UIData and flags are matched by position. A
 * MaterialContainer can carry a vehicle's own material as choice 0; UpdateDefaultColor has to run
 * before Load for the fallback flags to have a place for it.
 */
#include "game/garage/DataContainer.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/saving/SaveController.h"
#include "game/economy/BalanceManager.h"
#include "game/garage/CarData.h"

namespace Data::ColorManagement {

using namespace engine;
using helpful::SaveController;

namespace {

template <class T>
int IndexIn(const std::vector<T>& choices, const T& wanted, const char* failure) {
    // The first match wins, so equal choices at 2 and 5 both give 2.
    const auto found = std::ranges::find(choices, wanted);
    if (found == choices.end()) throw std::invalid_argument(failure);
    return static_cast<int>(found - choices.begin());
}

}  // namespace

void ColorUIData::Describe(Type<ColorUIData>& type) {
    type.Field("Index", &ColorUIData::Index);
    type.Field("Icon", &ColorUIData::Icon);
    type.Field("UIColor", &ColorUIData::UIColor, ranges::Shares).Bare("UIColor");
}

void DataContainer::Describe(Type<DataContainer>& type) {
    type.Field("Price", &DataContainer::Price);
    type.Field("UIData", &DataContainer::UIData);
}

int DataContainer::PriceOf(int index) const {
    // Levels count from 1: choice 0 is priced at level 1 and choice 4 at level 5. An inserted
    // default takes choice 0 and moves the others up a level.
    return Morvane::Scripts::Manager::SaturatedAmount(Price.GetValueOnLevel(index + 1));
}

void ColorContainer::Describe(Type<ColorContainer>& type) {
    type.Extends<DataContainer>();
    type.Field("Colors", &ColorContainer::Colors, ranges::Shares);
}

void ColorContainer::Load(const std::string& saveName) {
    UnlockedIndexes = SaveController::LoadArray(saveName + "_colors", std::vector<bool>(Colors.size()));
}

void ColorContainer::Save(const std::string& saveName) const {
    SaveController::SaveArray(saveName + "_colors", UnlockedIndexes);
}

int ColorContainer::GetColorIndex(Color color) const {
    return IndexIn(Colors, color, "Color not found");
}

void ColorContainer::GetColorData(int index, Color& color, int& price, bool& isUnlocked) const {
    color = GetColor(index);
    price = PriceOf(index);
    // With no flag for this index, at throws after color and price have been written.
    isUnlocked = UnlockedIndexes.at(index);
}

void MaterialContainer::Describe(Type<MaterialContainer>& type) {
    type.Extends<DataContainer>();
    type.Field("HaveDefaultData", &MaterialContainer::HaveDefaultData);
    type.Field("Materials", &MaterialContainer::Materials);
}

void MaterialContainer::Load(const std::string& saveName) {
    UnlockedIndexes = SaveController::LoadArray(saveName + "_materials", std::vector<bool>(Materials.size()));
    // Replaces the loaded flag, so choice 0 follows HaveDefaultData and not the save. The empty
    // test guards the write to entry 0.
    if (!UnlockedIndexes.empty()) UnlockedIndexes[0] = HaveDefaultData;
}

void MaterialContainer::Save(const std::string& saveName) const {
    SaveController::SaveArray(saveName + "_materials", UnlockedIndexes);
}

int MaterialContainer::GetMaterialIndex(Ref<Material> material) const {
    return IndexIn(Materials, material, "Material not found");
}

void MaterialContainer::UpdateDefaultColor(const CarData& data, CarColorType type) {
    // Inserts once, however many vehicles call: five materials become six, the old 0 becomes 1,
    // and later calls only replace entry 0. A second insert would shift the indexes that the saves
    // hold.
    if (!std::exchange(_defaultColorAssigned, true)) {
        Materials.emplace(Materials.begin());
        UIData.emplace(UIData.begin());
        HaveDefaultData = true;
    }
    Materials[0] = data.GetDefaultMaterial(type);
    UIData[0] = data.GetDefaultColorUIData(type).value_or(ColorUIData());
}

void MaterialContainer::RemoveDefaultColor() {
    // Does nothing unless a default was inserted, since entry 0 would otherwise be one of the
    // library's own choices.
    if (!std::exchange(_defaultColorAssigned, false)) return;
    Materials.erase(Materials.begin());
    UIData.erase(UIData.begin());
}

}  // namespace Data::ColorManagement
