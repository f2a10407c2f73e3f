#include "playtest/ContentCheck.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Service.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "game/levels/GameInfo.h"
#include "game/startup/SceneRoles.h"
#include "game/startup/StartupScene.h"

namespace playtest {

namespace {

/// What only shows once the files are loaded together: that the first scene leads on, that each other scene the
/// content can open holds what drives it, and that each level's template makes a level. The game refuses the same when
/// it meets them.
void CheckRoles(const std::vector<engine::Ref<Tavrolin::Scripts::DataAssets::GameInfo>>& games) {
    using namespace engine;
    const auto holderOf = [](const std::string& file) -> Ref<SceneObject> {
        ContentFile* loaded = Service<ContentStore>().FindLoaded(file);
        return loaded && !loaded->Faulty ? loaded->Root.As<SceneObject>() : nullptr;
    };
    // Any file may hold what opens a scene, and the game meets it in whichever scene holds it.
    std::vector<Ref<Transform>> leads;
    for (const std::string& file : Content::List("")) {
        if (const Ref<SceneObject> holder = holderOf(file)) leads.emplace_back(&holder->GetTransform());
    }
    std::vector<std::string> scenes = Scenes::BuildList();
    for (const std::string& opened : Game::SceneRoles::Opened(leads)) {
        if (std::ranges::find(scenes, opened) == scenes.end()) scenes.push_back(opened);
    }
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        const std::string file = "scenes/" + scenes[index] + ".yaml";
        const Ref<SceneObject> holder = holderOf(file);
        if (!holder) continue;
        const std::string fault =
            index == 0 ? Game::StartupScene::FaultOf({&holder->GetTransform()}, file)
                       : Game::SceneRoles::FaultOf(scenes[index], {&holder->GetTransform()}, file, leads);
        if (!fault.empty()) Log::Error("{}", fault);
    }
    for (const auto& game : games) {
        for (int level = 0; level < game->LevelCount(); ++level) {
            if (const std::string fault = game->LevelFault(level); !fault.empty()) Log::Error("{}", fault);
        }
    }
}

}  // namespace

bool CheckContent(const RunOptions& options) {
    using namespace engine;
    Run run(options);

    // These two have forms of their own. The settings are checked against the table of those that the game reads, and
    // a name that nothing reads is a fault of the content, since its value would be dropped in silence.
    for (const std::string& unread : Service<Settings>().Undeclared())
        Log::Error("{}: no part of the game reads this setting", unread);
    Scenes::BuildList();
    std::vector<Ref<Tavrolin::Scripts::DataAssets::GameInfo>> games;
    for (const std::string& file : Content::List("")) {
        if (file == "project.yaml" || file == "settings.yaml") continue;
        try {
            Object& loaded = Service<ContentStore>().Keep(file);
            if (auto* game = dynamic_cast<Tavrolin::Scripts::DataAssets::GameInfo*>(&loaded)) games.emplace_back(game);
        } catch (const std::runtime_error&) {
            // The file has logged its faults, each with its line.
        }
    }
    CheckRoles(games);
    return run.Finish();
}

}  // namespace playtest
