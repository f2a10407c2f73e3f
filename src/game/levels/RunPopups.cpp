/*
 * Implements the popups that accompany a run, from the driving buttons to the announcements at its
 * start and end. Both announcements share one helper, which looks up a localized pattern and puts
 * the level's number into it, and one check that refuses strings not declared for that use. The
 * restart button reports a loss, while the finish popup reloads the scene itself after a delay.
 */
#include "game/levels/RunPopups.h"

#include "engine/ui/Text.h"
#include "foundation/events/EventController.h"
#include "foundation/events/LossReport.h"
#include "foundation/saving/SaveController.h"
#include "game/levels/GameManager.h"
#include "game/levels/RunFlow.h"
#include "utils/scene_loading/SceneLoader.h"

namespace Tavrolin::Scripts::UI::Popups {

using namespace engine;
using helpful::MessageArguments;

namespace {

// The localized strings contain this exact text, so changing it here means changing them too.
constexpr std::string_view LevelPlaceholder = "%LEVEL%";
/// The strings that announce a level, which `ShowLevelText` formats.
const StringFills LevelTexts{{"game/level", "game/level_finished"}, {LevelPlaceholder}};

void ShowLevelText(Ref<Text> field, const LocalizedString& pattern, long long number) {
    if (!field) return;
    // Cleared before the lookup, so that no earlier text stands in the field until `show` delivers
    // the new one.
    field->SetText("");
    // Replaces every placeholder, not just the first. The loop ends because a number written in
    // digits can never contain the placeholder again.
    const auto show = [field, number](std::string text) {
        for (std::size_t at; (at = text.find(LevelPlaceholder)) != text.npos;)
            text.replace(at, LevelPlaceholder.size(), std::to_string(number));
        field->SetText(text);
    };
    pattern.LookUp({field, show});
}

/// Why a popup may not show `string` with the level's number in it.
std::string RefuseLevelText(std::string_view field, const LocalizedString& string) {
    // An unset string is accepted; only one that is set but not declared in `LevelTexts` gets a
    // message.
    if (string.IsEmpty() || LevelTexts.Declares(string)) return "";
    return fmt::format("{}: '{}/{}' is not a string that shows the level's number", field, string.Table, string.Key);
}

}  // namespace

ENGINE_REGISTER(MobileControlPopup);
ENGINE_REGISTER(RearCameraPopup);

void GUIPopup::Describe(Type<GUIPopup>& type) {
    type.Extends<PopupUI>();
    type.Operation("ReloadScene", &GUIPopup::ReloadScene);
}
ENGINE_REGISTER(GUIPopup);

void GUIPopup::ReloadScene() {
    // Nothing is loaded here. The restart goes out as a loss with its own cause, and what follows
    // is up to those who listen for losses.
    helpful::LossReport::Send(helpful::LossCause::Restarted);
}

void LevelStartPopup::Describe(Type<LevelStartPopup>& type) {
    type.Extends<PopupUI>();
    type.Field("_gameInfo", &LevelStartPopup::_gameInfo);
    type.Field("_levelTextField", &LevelStartPopup::_levelTextField);
    type.Field("_levelLocalizedString", &LevelStartPopup::_levelLocalizedString);
}
ENGINE_REGISTER(LevelStartPopup);

std::string LevelStartPopup::Validate() const {
    return RefuseLevelText("_levelLocalizedString", _levelLocalizedString);
}

void LevelStartPopup::InitializePopup(Ref<helpful::PopupInfo> popupInfo, const MessageArguments& args) {
    constexpr long long LevelsPerPass = 85;
    PopupUI::InitializePopup(popupInfo, args);
    // With no level chosen there is no number to announce, and the text field stays as it was.
    if (!_gameInfo->LevelItemInfo) return;
    // A negative saved count is treated as no passes, which keeps the number from falling below
    // that of the first pass.
    const int passes = std::max(helpful::SaveController::Load(Game::GameManager::PassCountKey, 0), 0);
    // IDs count from 0 and players from 1: ID 3 after two passes shows 3 + 85 * 2 + 1 = 174.
    // `LevelsPerPass` is a `long long`, so the product is not computed in `int`.
    ShowLevelText(_levelTextField, _levelLocalizedString, _gameInfo->LevelItemInfo->ID() + LevelsPerPass * passes + 1);
}

void LevelFinishPopup::Describe(Type<LevelFinishPopup>& type) {
    type.Extends<PopupUI>();
    type.Field("_gameInfo", &LevelFinishPopup::_gameInfo);
    type.Field("_timeToNextLevel", &LevelFinishPopup::_timeToNextLevel);
    type.Field("_levelFinishText", &LevelFinishPopup::_levelFinishText);
    type.Field("_levelFinishLocalizedString", &LevelFinishPopup::_levelFinishLocalizedString);
    type.Field("_winLabel", &LevelFinishPopup::_winLabel);
    type.Field("_loseLabel", &LevelFinishPopup::_loseLabel);
    type.Operation("RestartGame", &LevelFinishPopup::RestartGame);
}
ENGINE_REGISTER(LevelFinishPopup);

std::string LevelFinishPopup::Validate() const {
    return RefuseLevelText("_levelFinishLocalizedString", _levelFinishLocalizedString);
}

void LevelFinishPopup::InitializePopup(Ref<helpful::PopupInfo> popupInfo, const MessageArguments& args) {
    PopupUI::InitializePopup(popupInfo, args);
    ::Game::RunFlow::ClosePopup(helpful::PopupNames::RearCameraPopup);
    // Shown without saying how the level ended, it claims no win.
    const bool* argument = args.empty() ? nullptr : std::any_cast<bool>(&args.front());
    // The pointer form of `any_cast` yields null for an argument of another type instead of
    // throwing, so anything but a `bool` that is true shows the loss label.
    const bool won = argument && *argument;
    _winLabel->SetActive(won);
    _loseLabel->SetActive(!won);
    if (won) ShowLevelText(_levelFinishText, _levelFinishLocalizedString, _gameInfo->LevelItemInfo->ID());
    // Started for a win and a loss alike, so the scene reloads without any input from the player.
    helpful::TimersController::After(_timeToNextLevel, {this, &LevelFinishPopup::RestartGame});
}

void LevelFinishPopup::RestartGame() {
    helpful::SceneLoader::Instance()->ReloadScene(true);
}

}  // namespace Tavrolin::Scripts::UI::Popups
