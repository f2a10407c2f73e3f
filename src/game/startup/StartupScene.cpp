#include "game/startup/StartupScene.h"

#include "engine/scene/Scenes.h"
#include "game/startup/OnInitializerComplete.h"

namespace Game::StartupScene {

using Tavrolin::Scripts::Utils::OnInitializerComplete;

std::string FaultOf(const std::vector<engine::Ref<engine::Transform>>& roots, const std::string& file) {
    engine::Ref<OnInitializerComplete> leader;
    for (const engine::Ref<engine::Transform>& root : roots) {
        if (!leader && root) leader = root->FindInChildren<OnInitializerComplete>(engine::Inactive::Include);
    }
    if (!leader) return fmt::format("{}:1: start-up leads to no other scene: it needs an OnInitializerComplete", file);
    const int scenes = static_cast<int>(engine::Scenes::BuildList().size());
    if (leader->TargetSceneIndex > 0 && leader->TargetSceneIndex < scenes) return "";
    return fmt::format("{}: start-up leads to scene {}, which is not one past it (the project lists {})",
                       leader->DeclaredAt() ? *leader->DeclaredAt() : file + ":1", leader->TargetSceneIndex, scenes);
}

}  // namespace Game::StartupScene
