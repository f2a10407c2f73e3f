/*
 * Applies, saves and restores a choice between two quality levels. Load runs at the start and sets
 * both the render level and the looks of the buttons, while SetQuality sets and saves the level
 * but leaves the four button objects alone.
 */
#include "utils/settings/SettingsGraphicsSetter.h"

#include "engine/render/RenderSettings.h"
#include "foundation/saving/SaveController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void SettingsGraphicsSetter::Describe(Type<SettingsGraphicsSetter>& type) {
    type.Field("SaveKey", &SettingsGraphicsSetter::SaveKey);
    type.Field("LowButtonActive", &SettingsGraphicsSetter::LowButtonActive);
    type.Field("HighButtonActive", &SettingsGraphicsSetter::HighButtonActive);
    type.Field("LowButtonInactive", &SettingsGraphicsSetter::LowButtonInactive);
    type.Field("HighButtonInactive", &SettingsGraphicsSetter::HighButtonInactive);
    type.Operation("Load", &SettingsGraphicsSetter::Load);
    // The setter offers the cheapest level and the one above it, with a button for each.
    type.Operation("SetQuality", &SettingsGraphicsSetter::SetQuality)
        .Picks("quality levels that it offers", [](const SettingsGraphicsSetter&) { return std::size_t{2}; });
}
ENGINE_REGISTER(SettingsGraphicsSetter);

void SettingsGraphicsSetter::Load() {
    if (!SaveController::KeyExists(SaveKey)) return;
    const int quality = SaveController::Load(SaveKey, 1);
    RenderSettings::Current().SetLevel(quality);

    // One flag drives all four objects, so exactly one look of each button is active. A saved 0
    // lights the low button, and another number lights the high one.
    const bool isLow = quality == 0;
    LowButtonActive->SetActive(isLow);
    HighButtonInactive->SetActive(isLow);
    HighButtonActive->SetActive(!isLow);
    LowButtonInactive->SetActive(!isLow);
}

void SettingsGraphicsSetter::SetQuality(int quality) {
    // Folds the argument to the two levels offered, so 5 is applied and saved as 1.
    const int level = quality != 0 ? 1 : 0;
    RenderSettings::Current().SetLevel(level);
    SaveController::Save(SaveKey, level);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
