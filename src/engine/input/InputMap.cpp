/*
 * Loads the game's input map once and looks up its actions. Get hands out the map that the
 * LoadedMap service holds, so its callers share one. Validate relies on FindAction to spot
 * duplicates.
 */
#include "engine/input/InputMap.h"

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/core/Service.h"

namespace engine {

namespace {

constexpr std::string_view MapPath = "input/map";

struct LoadedMap {
    LoadedMap() {
        if (Content::Exists(MapPath)) Map = Content::Load<InputMap>(MapPath);
        // Also covers a Load that gives null, so that Get can dereference Map without a check.
        if (!Map) Map = Content::Create<InputMap>(Owner::Application());
    }

    Ref<InputMap> Map;
};

}  // namespace

ENGINE_REGISTER(InputMap);

const InputMap& InputMap::Get() {
    return *Service<LoadedMap>().Map;
}

const InputAction* InputMap::FindAction(int actionId) const {
    for (const InputAction& action : Actions) {
        if (action.Id == actionId) return &action;
    }
    return nullptr;
}

const InputAction* InputMap::FindAction(std::string_view name) const {
    for (const InputAction& action : Actions) {
        if (action.Name == name) return &action;
    }
    return nullptr;
}

std::string InputMap::Validate() const {
    for (const InputAction& action : Actions) {
        // An Id left at its default of -1 is caught here, before two such actions could be
        // reported as duplicates.
        if (action.Id < 0) return fmt::format("the action '{}' needs an Id of 0 or more", action.Name);
        // FindAction gives the first match, so a later duplicate finds another action than itself:
        // with Ids 3, 5, 3 the third one finds the first.
        if (FindAction(action.Id) != &action) return fmt::format("two actions have the Id {}", action.Id);
        if (FindAction(action.Name) != &action) return fmt::format("two actions are named '{}'", action.Name);
    }
    return {};
}

void InputAction::Describe(Type<InputAction>& type) {
    type.Extends<Binding>();
    type.Field("Id", &InputAction::Id);
    type.Field("Name", &InputAction::Name);
}

void NamedAxis::Describe(Type<NamedAxis>& type) {
    type.Extends<Binding>();
    // At a KeySpeed of 2, keys take half a second from 0 to 1; at the default, Infinity, NamedAxes
    // applies them at once.
    type.Field("KeySpeed", &NamedAxis::KeySpeed, ranges::Thresholds);
}

void PlayerSlot::Describe(Type<PlayerSlot>& type) {
    type.Field("Id", &PlayerSlot::Id);
    type.Field("KeyboardAndMouse", &PlayerSlot::KeyboardAndMouse);
    type.Field("MaxPads", &PlayerSlot::MaxPads, ranges::Counts);
}

void InputMap::Describe(Type<InputMap>& type) {
    type.Field("Players", &InputMap::Players);
    type.Field("Actions", &InputMap::Actions);
    type.Field("CustomControllerIds", &InputMap::CustomControllerIds);
    type.Field("Axes", &InputMap::Axes);
}

}  // namespace engine
