/*
 * Keeps the level of an upgrade, works out its price and value, and stores the level under the
 * line's key. Upgrade raises, saves and then notifies, so listeners run when the new level is
 * already stored; Load and ResetData do not notify. Validate tries the price and the value of each
 * level from 1 to the maximum.
 */
#include "game/garage/UpgradableSo.h"

#include "foundation/saving/SaveController.h"
#include "game/economy/BalanceManager.h"
#include "game/garage/CarData.h"

namespace Morvane_Upgradables::Scripts {

using helpful::SaveController;

void UpgradableSo::Describe(engine::Type<UpgradableSo>& type) {
    type.Field("UniqueSaveKey", &UpgradableSo::UniqueSaveKey);
    type.Field("Name", &UpgradableSo::Name);
    type.Field("Icon", &UpgradableSo::Icon);
    type.Field("MaximumLevel", &UpgradableSo::MaximumLevel, engine::ValueRange{1, MostLevels});
    type.Field("CostDetails", &UpgradableSo::CostDetails);
    type.Field("ValueDetails", &UpgradableSo::ValueDetails);
    type.Field("EditSaveKey", &UpgradableSo::EditSaveKey);
    type.Field("Data", &UpgradableSo::Data);
}
ENGINE_REGISTER(UpgradableSo);

std::string UpgradableSo::Validate() const {
    // Each level's price is paid from the purse, and the last is shown as the most the upgrade gives.
    if (const std::string fault = CostDetails.FaultUpTo(MaximumLevel, engine::ranges::Money); !fault.empty())
        return "CostDetails: the price " + fault;
    if (const std::string fault = ValueDetails.FaultUpTo(MaximumLevel, engine::ranges::Default); !fault.empty())
        return "ValueDetails: the value " + fault;
    return "";
}

void UpgradableSo::SetLevel(int level) {
    _level = level;
    OnLevelChanged.Invoke();
}

// At level 1 this is the price of reaching level 2. Rounding here gives the display, the
// affordability check and the payment the same whole amount.
int UpgradableSo::UpgradeCost() const {
    return Morvane::Scripts::Manager::RoundedAmount(CostDetails.GetValueOnLevel(_level));
}

void UpgradableSo::Upgrade() {
    if (IsMaxedOut()) return;
    ++_level;
    Save();
    OnLevelChanged.Invoke();
}

void UpgradableSo::Save() const {
    // Two lines with the same UniqueSaveKey would share one saved level.
    SaveController::Save(UniqueSaveKey + "_Level", _level);
}

void UpgradableSo::Load() {
    const int saved = SaveController::Load(UniqueSaveKey + "_Level", 1);
    // With a maximum of 5, a saved 7 becomes 1, not 5.
    _level = saved >= 1 && saved <= MaximumLevel ? saved : 1;
}

void UpgradableSo::ResetData() {
    _level = 1;
    Save();
}

}  // namespace Morvane_Upgradables::Scripts
