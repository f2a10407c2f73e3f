#include "game/startup/SceneRoles.h"

#include "foundation/events/EventInvokerBase.h"
#include "game/endless/EndlessModStarter.h"
#include "game/garage/CarChanger.h"
#include "game/levels/GameManager.h"
#include "game/menu/MainMenuController.h"
#include "game/race/MultiplayerLevelSpawner.h"
#include "kit/shop/ShopItemInfoSpawnerFiller.h"
#include "vehicle/demo/Menu.h"
#include "vehicle/demo/SimpleCharacterController.h"

namespace Game::SceneRoles {

namespace {

using Roots = std::vector<engine::Ref<engine::Transform>>;

template <class Component>
bool Holds(const Roots& roots) {
    return std::ranges::any_of(roots, [](const engine::Ref<engine::Transform>& root) {
        return root && root->FindInChildren<Component>(engine::Inactive::Include);
    });
}

/// A scene that the loader's curtain covers must take it down itself once it has started; the modes' own drivers do.
bool HidesTheLoader(const Roots& roots) {
    using namespace Tavrolin::Scripts::HelpfulScripts::EventSystem;
    return std::ranges::any_of(roots, [](const engine::Ref<engine::Transform>& root) {
        return root && std::ranges::any_of(
                           root->FindAllInChildren<Invokers::EventInvokerBase>(engine::Inactive::Include),
                           [](const engine::Ref<Invokers::EventInvokerBase>& invoker) {
                               return invoker->_invokeOnStart &&
                                      invoker->_eventMessageType == EventMessageType::Default &&
                                      invoker->_defaultEventMessage == helpful::DefaultEventMessage::HideSceneLoader;
                           });
    });
}

struct Need {
    std::string_view What;  ///< "a Thing, which does this"
    bool (*Holds)(const Roots&) = nullptr;
};

struct Role {
    std::string_view Scene;
    std::array<Need, 2> Needs;
};

constexpr Need LoaderHider{
    "an EventInvokerBase that raises HideSceneLoader as it starts, which takes the loader's "
    "curtain down",
    &HidesTheLoader};

// The scenes that the game goes to by name, and what each needs to start once it is loaded.
constexpr Role Roles[] = {
    {"Menu",
     {{{"a MainMenuController, which shows the menu", &Holds<MainMenu::MainMenuController>},
       {"a CarChanger, which puts the player's vehicle in the garage", &Holds<Manager::CarChanger>}}}},
    {"Level", {{{"a GameManager, which plays the chosen level", &Holds<::Tavrolin::Scripts::Game::GameManager>}}}},
    {"Endless",
     {{{"an EndlessModStarter, which starts the endless road", &Holds<::Game::Endless::EndlessModStarter>}}}},
    {"Race", {{{"a MultiplayerLevelSpawner, which starts the race", &Holds<Multiplayer::MultiplayerLevelSpawner>}}}},
    {"DemoMenu", {{{"a Menu, which offers the demo's scenes", &Holds<Rudvane::Menu>}, LoaderHider}}},
    {"Demo",
     {{{"a SimpleCharacterController, which gives the player someone to walk",
        &Holds<Rudvane::SimpleCharacterController>},
       LoaderHider}}},
    {"Range",
     {{{"a ShopItemInfoSpawnerFiller, which lays out the range's shop",
        &Holds<Tavrolin::Scripts::HelpfulScripts::Inventory::Others::ShopItemInfoSpawnerFiller>},
       LoaderHider}}},
};

/// The scenes that the demo's menus among `leads` offer.
std::vector<std::string> DemoEntries(const Roots& leads) {
    std::vector<std::string> scenes;
    for (const engine::Ref<engine::Transform>& lead : leads) {
        if (!lead) continue;
        for (const auto& menu : lead->FindAllInChildren<Rudvane::Menu>(engine::Inactive::Include)) {
            for (const Rudvane::Menu::ButtonScene& entry : menu->ButtonScenes) scenes.push_back(entry.Scene.SceneName);
        }
    }
    return scenes;
}

struct Lead {
    std::string_view By;  ///< "as a scene that a Thing opens"
    std::vector<std::string> (*Opens)(const Roots& leads) = nullptr;
    std::array<Need, 2> Needs;
};

// What opens a scene gives it a part whatever its name: a scene that a demo menu's entry opens is one of the demo's,
// and like each of those it must take the curtain down and offer the way back to the others.
const Lead Leads[] = {
    {"as a scene that a demo menu's entry opens",
     &DemoEntries,
     {{LoaderHider, {"a Menu, which Escape brings up to go to the demo's other scenes", &Holds<Rudvane::Menu>}}}},
};

std::string FaultIn(const std::array<Need, 2>& needs, const Roots& roots, const std::string& scene, std::string_view by,
                    const std::string& file) {
    for (const Need& need : needs) {
        if (need.Holds && !need.Holds(roots))
            return fmt::format("{}:1: the scene {} cannot do its job{}{}: it needs {}", file, scene,
                               by.empty() ? "" : " ", by, need.What);
    }
    return "";
}

}  // namespace

std::string FaultOf(const std::string& scene, const Roots& roots, const std::string& file, const Roots& leads) {
    if (const auto role = std::ranges::find(Roles, scene, &Role::Scene); role != std::end(Roles)) {
        if (std::string fault = FaultIn(role->Needs, roots, scene, "", file); !fault.empty()) return fault;
    }
    for (const Lead& lead : Leads) {
        const std::vector<std::string> opened = lead.Opens(leads);
        if (std::ranges::find(opened, scene) == opened.end()) continue;
        if (std::string fault = FaultIn(lead.Needs, roots, scene, lead.By, file); !fault.empty()) return fault;
    }
    return "";
}

std::vector<std::string> Opened(const Roots& leads) {
    std::vector<std::string> scenes;
    for (const Lead& lead : Leads) std::ranges::copy(lead.Opens(leads), std::back_inserter(scenes));
    return scenes;
}

}  // namespace Game::SceneRoles
