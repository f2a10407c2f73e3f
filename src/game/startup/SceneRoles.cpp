#include "game/startup/SceneRoles.h"

#include "game/endless/EndlessModStarter.h"
#include "game/levels/GameManager.h"
#include "game/menu/MainMenuController.h"
#include "game/race/MultiplayerLevelSpawner.h"
#include "kit/shop/ShopItemInfoSpawnerFiller.h"
#include "vehicle/demo/Menu.h"
#include "vehicle/demo/SimpleCharacterController.h"

namespace Game::SceneRoles {

namespace {

template <class Driver>
bool Holds(const std::vector<engine::Ref<engine::Transform>>& roots) {
    return std::ranges::any_of(roots, [](const engine::Ref<engine::Transform>& root) {
        return root && root->FindInChildren<Driver>(engine::Inactive::Include);
    });
}

struct Role {
    std::string_view Scene;
    std::string_view Driver;
    std::string_view Job;
    bool (*Holds)(const std::vector<engine::Ref<engine::Transform>>&);
};

// The scenes that the game goes to by name, and what starts each of them once it is loaded.
constexpr Role Roles[] = {
    {"Menu", "MainMenuController", "shows the menu", &Holds<MainMenu::MainMenuController>},
    {"Level", "GameManager", "plays the chosen level", &Holds<::Tavrolin::Scripts::Game::GameManager>},
    {"Endless", "EndlessModStarter", "starts the endless road", &Holds<::Game::Endless::EndlessModStarter>},
    {"Race", "MultiplayerLevelSpawner", "starts the race", &Holds<Multiplayer::MultiplayerLevelSpawner>},
    {"DemoMenu", "Menu", "offers the demo's scenes", &Holds<Rudvane::Menu>},
    {"Demo", "SimpleCharacterController", "gives the player someone to walk",
     &Holds<Rudvane::SimpleCharacterController>},
    {"Range", "ShopItemInfoSpawnerFiller", "lays out the range's shop",
     &Holds<Tavrolin::Scripts::HelpfulScripts::Inventory::Others::ShopItemInfoSpawnerFiller>},
};

}  // namespace

std::string FaultOf(const std::string& scene, const std::vector<engine::Ref<engine::Transform>>& roots,
                    const std::string& file) {
    const auto role = std::ranges::find(Roles, scene, &Role::Scene);
    if (role == std::end(Roles) || role->Holds(roots)) return "";
    return fmt::format("{}:1: the scene {} cannot do its job: it needs a {}, which {}", file, scene, role->Driver,
                       role->Job);
}

}  // namespace Game::SceneRoles
