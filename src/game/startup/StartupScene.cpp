#include "game/startup/StartupScene.h"

#include "engine/scene/Scenes.h"
#include "game/levels/RunFlow.h"
#include "game/startup/Initializer.h"
#include "game/startup/OnInitializerComplete.h"

namespace Game::StartupScene {

using Tavrolin::Scripts::Utils::Initializer;
using Tavrolin::Scripts::Utils::OnInitializerComplete;

std::string FaultOf(const std::vector<engine::Ref<engine::Transform>>& roots, const std::string& file) {
    engine::Ref<Initializer> initializer;
    std::vector<engine::Ref<OnInitializerComplete>> leaders;
    for (const engine::Ref<engine::Transform>& root : roots) {
        if (!root) continue;
        if (!initializer) initializer = root->FindInChildren<Initializer>(engine::Inactive::Include);
        std::ranges::move(root->FindAllInChildren<OnInitializerComplete>(engine::Inactive::Include),
                          std::back_inserter(leaders));
    }
    if (!initializer || leaders.empty()) {
        return fmt::format(
            "{}:1: start-up leads to no other scene: it needs an Initializer and an OnInitializerComplete", file);
    }
    // The title stays until the Initializer, once it is done, has the next scene loaded.
    const auto leads = [&](const engine::Ref<OnInitializerComplete>& leader) {
        return initializer->OnInitializationEnd().IsWiredTo(*leader, "OnInitializationComplete") ||
               initializer->OnInitializationEnd().IsWiredTo(*leader, "LoadScene");
    };
    const auto leader = std::ranges::find_if(leaders, leads);
    if (leader == leaders.end()) {
        return fmt::format(
            "{}: start-up leads to no other scene: the Initializer's _onInitializationEnd calls no "
            "OnInitializerComplete",
            initializer->DeclaredAt() ? *initializer->DeclaredAt() : file + ":1");
    }
    // Only the menu goes on from there: the other scenes play what the menu has chosen, or show nothing.
    const int target = (*leader)->TargetSceneIndex;
    const int scenes = static_cast<int>(engine::Scenes::BuildList().size());
    if (target == RunFlow::MenuSceneIndex && target < scenes) return "";
    return fmt::format("{}: start-up leads to scene {}, which is not the menu (scene {}; the project lists {})",
                       (*leader)->DeclaredAt() ? *(*leader)->DeclaredAt() : file + ":1", target,
                       RunFlow::MenuSceneIndex, scenes);
}

}  // namespace Game::StartupScene
