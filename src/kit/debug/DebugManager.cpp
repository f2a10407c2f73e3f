/*
 * Gives testers a filled purse and open or completed levels. Creation runs the singleton's own
 * set-up first and then, in debug mode, saves the listed amounts. The level methods are static,
 * work on saved level states and do not look at the debug mode.
 */
#include "kit/debug/DebugManager.h"

#include "kit/levels/LevelItemHelper.h"
#include "kit/shop/CurrencyHelper.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

using helpful::LevelItemHelper;
using helpful::LevelItemStates;

void CurrencyValue::Describe(Type<CurrencyValue>& type) {
    type.Field("_currencyType", &CurrencyValue::_currencyType);
    type.Field("_value", &CurrencyValue::_value, engine::ranges::Money);
}

void DebugManager::Describe(Type<DebugManager>& type) {
    type.Extends<Singleton>();
    type.Field("_debugMode", &DebugManager::_debugMode);
    type.Field("_currencyValues", &DebugManager::_currencyValues);
    type.Operation("SetDebugValues", &DebugManager::SetDebugValues);
}
ENGINE_REGISTER(DebugManager);

void DebugManager::Created() {
    Singleton::Created();
    SetDebugValues();
}

void DebugManager::SetDebugValues() {
    if (!_debugMode) return;
    for (const CurrencyValue& record : _currencyValues)
        helpful::CurrencyHelper::SaveAndShow(record.CurrencyType(), record.Value(), false);
}

void DebugManager::OpenLevel(int levelID) {
    // Without this test, opening would overwrite Completed and take back a finished level.
    if (LevelItemHelper::GetLevelItemState(levelID) != LevelItemStates::Completed)
        LevelItemHelper::SaveLevelItemState(levelID, LevelItemStates::Opened);
}

void DebugManager::OpenAllLevels(int levelsCount) {
    // Ids start at 0, so a count of 3 opens levels 0, 1 and 2.
    for (int id = 0; id < levelsCount; ++id) OpenLevel(id);
}

void DebugManager::CompleteAllLevels(int levelsCount) {
    // Writes Completed whatever the state was, so nothing has to be opened first.
    for (int id = 0; id < levelsCount; ++id) LevelItemHelper::SaveLevelItemState(id, LevelItemStates::Completed);
}

void Debugger::Describe(Type<Debugger>& type) {
    type.Operation("ShowText", &Debugger::ShowText);
}
ENGINE_REGISTER(Debugger);

void Debugger::ShowText(const std::string& text) {
    Log::Info("{}", text);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
