#include "app/Launch.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>

#include "engine/content/Content.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "game/race/Racer.h"
#include "game/rewards/LootRewards.h"
#include "game/startup/SceneRoles.h"
#include "game/startup/StartupScene.h"
#include "vehicle/core/Settings.h"

namespace app {
namespace {

constexpr int LongestSide = 8192;
constexpr int StartupSceneIndex = 0;

/// Follows start-up until it reaches a scene past the first.
struct StartUp : engine::Lifeline {
    bool IsOver = false;
    std::string Failure;
};

int ReadSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc() || end != text.end() || side < 1 || side > LongestSide)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT in pixels, such as 1280x720");
    return side;
}

}  // namespace

void Launch::AddOptionsTo(CLI::App& command) {
    const auto readSize = [this](const std::string& text) {
        const size_t cross = text.find('x');
        Width = ReadSide(text.substr(0, cross));
        Height = ReadSide(cross == text.npos ? "" : text.substr(cross + 1));
    };
    command.add_option("--data-dir", DataFolder, "The folder for saves and settings")->type_name("DIR");
    command.add_option("--content", ContentFolder, "The content folder")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    command.add_option("--scene", Scene, "After start-up, go to this scene instead of the menu")->type_name("NAME");
    command.add_option_function<std::string>("--size", readSize, "The screen's size (1280x720)")->type_name("WxH");
    command.add_flag("--touch", Touch, "Behave as a touch device; the mouse is a finger");
}

engine::EngineOptions Launch::EngineOptions() const {
    return {.ContentFolders = {ContentFolder}, .DataFolder = DataFolder};
}

void Launch::Begin() const {
    using namespace engine;
    Service<Screen>().SetSize(Width, Height);
    Service<Input>().SetTouchDevice(Touch);
    // Checked whole now, so that a bad value is told at launch and not when it is first used, if ever. So are the
    // files that the game reads by their path and not through a reference that a scene's file would load: the rivals'
    // names, the vehicles' settings and the rewards' looks. Without the last two play would fail at each use, so a
    // fault in either ends the game here, once told at its line.
    Service<Settings>();
    Multiplayer::Racer::ReadNicknames();
    if (!Rudvane::B::ReadSettings()) throw std::runtime_error("the game cannot go on without the vehicles' settings");
    if (!RewardSytem::Core::ReadRewardData())
        throw std::runtime_error("the game cannot go on without the look of each reward");
    const bool isScene = Scene.find('#') == std::string::npos && Content::Exists("scenes/" + Scene);
    if (!Scene.empty() && !isScene) throw std::runtime_error("there is no scene " + Scene);
    if (Scene.empty() && Scenes::BuildList().empty()) throw std::runtime_error("there is no game in " + ContentFolder);

    // A title that leads nowhere, or a mode with nothing to start it, would stay on screen for ever. Each is refused
    // before the scene it would replace goes, and that scene is what opened it.
    Scenes::SetCheck([](const std::string& scene, SceneObject& holder) {
        const std::string file = fmt::format("scenes/{}.yaml", scene);
        const std::vector<Ref<Transform>> roots{&holder.GetTransform()};
        return Scenes::IndexOf(scene) == StartupSceneIndex
                   ? Game::StartupScene::FaultOf(roots, file)
                   : Game::SceneRoles::FaultOf(scene, roots, file, Scenes::Roots());
    });
    // Later, a scene that is refused leaves the player where they were; before that there is nowhere to be.
    StartUp& startUp = Service<StartUp>();
    Scenes::Loaded().Add({startUp, [&startUp] { startUp.IsOver |= Scenes::ActiveIndex() != StartupSceneIndex; }});
    Scenes::Refused().Add({startUp, [&startUp](const std::string& scene) {
                               if (startUp.IsOver || !startUp.Failure.empty()) return;
                               startUp.Failure = fmt::format("the game cannot go on without the scene '{}'", scene);
                               Log::Error("{}", startUp.Failure);
                               Engine::RequestQuit();
                           }});

    // A scene that the project does not list is no part of the game, and needs nothing that start-up prepares.
    if (!Scene.empty() && Scenes::IndexOf(Scene) < 0) {
        Scenes::Load(Scene);
        return;
    }
    Scenes::Load(StartupSceneIndex);
    if (Scenes::IndexOf(Scene) > StartupSceneIndex) Scenes::RedirectNextLoad(Scene);
}

std::string Launch::Failure() {
    const StartUp* startUp = engine::FindService<StartUp>();
    return startUp ? startUp->Failure : "";
}

}  // namespace app
