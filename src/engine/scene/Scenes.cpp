/*
 * Gives static access to scene loading and to the loaded scene's objects, and holds no state of
 * its own. Load only leaves a request in SceneSwitch, whose Apply carries it out between frames
 * and completes the task. The build list comes from the project settings, the top-level objects
 * from the World.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/content/ProjectSettings.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneSwitch.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

int CountObjects(std::span<Transform* const> tops) {
    int count = static_cast<int>(tops.size());
    // Each call counts its own level and adds the levels below: two top-level objects, one of them
    // with three children, give 2 + 3 = 5.
    for (const Transform* top : tops) count += CountObjects(top->ChildrenView());
    return count;
}

}  // namespace

Task<bool> Scenes::Load(std::string_view name) {
    SceneSwitch& state = Service<SceneSwitch>();
    // Taking the redirection also clears it, so it serves one load only.
    const SceneSwitch::Request request{std::exchange(state.Redirection, std::nullopt).value_or(std::string(name)), {}};
    // There is room for one pending request. The one it replaces is completed with false here,
    // since Apply will not see it.
    if (const auto overtaken = std::exchange(state.Pending, request)) overtaken->Outcome.Complete(false);
    return request.Outcome;
}

Task<bool> Scenes::Load(int buildIndex) {
    // A bad index returns before anything is touched, so a pending request and a redirection both
    // survive it.
    if (buildIndex >= 0 && buildIndex < std::ssize(BuildList())) return Load(BuildList()[buildIndex]);
    Log::Error("no scene has the build index {}", buildIndex);
    return Task<bool>::Completed(false);
}

void Scenes::RedirectNextLoad(std::string name) {
    Service<SceneSwitch>().Redirection = std::move(name);
}

const std::string& Scenes::ActiveName() {
    return Service<SceneSwitch>().ActiveName;
}

int Scenes::ActiveIndex() {
    return IndexOf(ActiveName());
}

const std::vector<std::string>& Scenes::BuildList() {
    return Service<ProjectSettings>().Scenes;
}

int Scenes::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(BuildList(), name);
    return found == BuildList().end() ? -1 : static_cast<int>(found - BuildList().begin());
}

CallbackList<>& Scenes::Loaded() {
    return Service<SceneSwitch>().Loaded;
}

CallbackList<const std::string&>& Scenes::Refused() {
    return Service<SceneSwitch>().Refused;
}

void Scenes::SetCheck(Check check) {
    Service<SceneSwitch>().Check = std::move(check);
}

std::vector<Ref<Transform>> Scenes::Roots() {
    const std::vector<Transform*>& roots = Service<World>().Roots();
    return {roots.begin(), roots.end()};
}

int Scenes::ObjectCount() {
    return CountObjects(Service<World>().Roots());
}

}  // namespace engine
