/*
 * Holds the list of levels and the current one, and finds out whether a level can be played.
 * Validate checks the list itself, while LevelFault loads one template and puts it through
 * PlayableLevel, whose check is LacksLevel, then compares its vehicle with the list's entry.
 * CompleteLevel records the current level as done and moves the selection on.
 */
#include "game/levels/GameInfo.h"

#include "engine/road/Road.h"
#include "foundation/events/EventInvokerBase.h"
#include "game/levels/VehicleSpawner.h"

namespace Tavrolin::Scripts::DataAssets {
namespace {

using HelpfulScripts::EventSystem::EventMessageType;
using HelpfulScripts::EventSystem::Invokers::EventInvokerBase;

/// Whether the invoker raises the message that ends a run as won.
bool RaisesFinish(const EventInvokerBase& invoker) {
    // The default message counts only on an invoker of the Default type, so both fields have to
    // match.
    return invoker._eventMessageType == EventMessageType::Default &&
           invoker._defaultEventMessage == helpful::DefaultEventMessage::OnGameFinish;
}

// Names the first part that is missing and looks no further. Inactive objects count too, so a part
// that is switched off in the template is not reported as absent. An empty answer means that
// nothing is lacking.
std::string LacksLevel(const engine::Object& named) {
    const engine::SceneObject* root = engine::detail::ObjectNamedBy(named);
    if (!root || !root->FindInChildren<engine::Road>(engine::Inactive::Include)) return "it has no road";
    if (!root->FindInChildren<::Game::VehicleSpawner>(engine::Inactive::Include))
        return "it has no place where the vehicle appears (a VehicleSpawner)";
    // Without a finish a run can only end as lost.
    if (std::ranges::none_of(root->FindAllInChildren<EventInvokerBase>(engine::Inactive::Include),
                             [](const engine::Ref<EventInvokerBase>& invoker) { return RaisesFinish(*invoker); }))
        return "it has no finish (an EventInvokerBase that raises OnGameFinish)";
    return "";
}

}  // namespace

const engine::ReferenceKind PlayableLevel{"a level", &LacksLevel};

void GameInfo::Describe(engine::Type<GameInfo>& type) {
    type.Extends<NotUnloadableDataAsset>();
    type.Field("LevelItemInfo", &GameInfo::LevelItemInfo);
    type.Field("_levelsInfoList", &GameInfo::_levelsInfoList);
    type.Field("_endGameTimeScale", &GameInfo::_endGameTimeScale, engine::ranges::Shares);
}
ENGINE_REGISTER(GameInfo);

std::string GameInfo::Validate() const {
    if (!_levelsInfoList) return "the game needs its list of levels";
    const auto& levels = _levelsInfoList->Objects();
    if (levels.empty()) return fmt::format("the list of levels '{}' holds none", _levelsInfoList->AssetPath());
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const auto level = levels[index].As<helpful::LevelItemInfo>();
        // An entry of another type comes out of the cast as null, so it is reported here as well.
        // Levels are numbered from 1 in messages: index 0 is "level 1".
        if (!level || !level->LevelTemplate().IsExist()) return fmt::format("level {} has no template", index + 1);
    }
    return "";
}

std::string GameInfo::LevelFault(int index) const {
    // The index must lie within the list, and the entry must be one that Validate accepts, as it
    // is used below without a check.
    const auto level = LevelsInfoList().Objects().at(index).As<helpful::LevelItemInfo>();
    // A level that does not know where its template was named is reported at the first line of the
    // list.
    const std::string where =
        level->LevelTemplateAt().empty() ? _levelsInfoList->AssetPath() + ":1" : level->LevelTemplateAt();
    const std::string& path = level->LevelTemplate().Reference().Path();
    const engine::Ref<engine::SceneObject> root = level->LevelTemplate().Asset();
    if (!root) return fmt::format("{}: level {}: '{}' does not load as a template", where, index + 1, path);
    std::string fault = PlayableLevel.FaultOf(*root, path);
    // The menu shows the vehicle that the list names, and the course gives the one that its spawner makes.
    const auto spawner = root->FindInChildren<::Game::VehicleSpawner>(engine::Inactive::Include);
    // A missing part is reported before a wrong kind of vehicle, so the second test runs only when
    // the first found nothing.
    if (fault.empty() && spawner && spawner->IsMotorcycleLevel != level->IsMotorLevel) {
        const auto kind = [](bool motorcycle) { return motorcycle ? "a motorcycle" : "a car"; };
        fault = fmt::format("IsMotorLevel: {} says it is for {}, but '{}' gives {}", level->IsMotorLevel,
                            kind(level->IsMotorLevel), path, kind(spawner->IsMotorcycleLevel));
    }
    return fault.empty() ? "" : fmt::format("{}: level {}: {}", where, index + 1, fault);
}

void GameInfo::CompleteLevel() {
    // The ID serves as the index into the list. With 10 levels, ID 8 moves on to 9, while 9 gives
    // 10, which is past the end, so the selection stays.
    const int next = LevelItemInfo->ID() + 1;
    // Has to come before SelectLevel, which replaces LevelItemInfo: afterwards the next level
    // would be marked in place of this one.
    helpful::LevelItemHelper::LevelCompleted(*LevelItemInfo);
    if (next < LevelCount()) SelectLevel(next);
}

void PlayerConstants::Describe(engine::Type<PlayerConstants>& type) {
    type.Field("_localizedName", &PlayerConstants::_localizedName);
    type.Field("_color", &PlayerConstants::_color, engine::ranges::Shares);
}

}  // namespace Tavrolin::Scripts::DataAssets
