#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/garage/IncrementalValue.h"

namespace Data {
class CarData;
}

namespace Morvane_Upgradables::Scripts {

ENGINE_ENUM(UpgradeType, Acceleration, Speed, Handling, Break);

/// One upgrade line of one vehicle: a saved level, with a value and a price for each level.
class UpgradableSo : public engine::Asset {
public:
    /// Far more than a garage can show; the line's prices are checked level by level up to its maximum.
    static constexpr int MostLevels = 9999;

    engine::CallbackList<> OnLevelChanged;
    std::string UniqueSaveKey;
    std::string Name;
    engine::Ref<engine::Sprite> Icon;
    int MaximumLevel = MostLevels;
    IncrementalValue CostDetails;  ///< the price of the next level, by the present one
    IncrementalValue ValueDetails;
    bool EditSaveKey = false;           ///< for authoring tools
    engine::Ref<::Data::CarData> Data;  ///< for authoring tools

    int Level() const { return _level; }
    /// Notifies, but does not save.
    void SetLevel(int level);
    bool IsMaxedOut() const { return _level >= MaximumLevel; }
    float CurrentValue() const { return ValueDetails.GetValueOnLevel(_level); }
    float GetMaxValue() const { return ValueDetails.GetValueOnLevel(MaximumLevel); }
    int UpgradeCost() const;

    std::string Validate() const override;

    void Upgrade();
    void Save() const;
    /// A saved level outside the line reads as 1.
    void Load();
    void ResetData();

    static void Describe(engine::Type<UpgradableSo>& type);

private:
    int _level = 1;
};

}  // namespace Morvane_Upgradables::Scripts
