#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/input/Binding.h"

namespace engine {

/// Something a player can do. It has an axis value, and counts as a held button beyond half way.
struct InputAction : Binding {
    int Id = -1;
    std::string Name;

    static void Describe(Type<InputAction>& type);
};

/// A value that code polls by name, from every device at once.
struct NamedAxis : Binding {
    float KeySpeed = Infinity;  ///< units per second at which keys move it

    static void Describe(Type<NamedAxis>& type);
};

/// One player and the devices that are theirs from the start.
struct PlayerSlot {
    int Id = 0;
    bool KeyboardAndMouse = false;
    int MaxPads = 0;  ///< a pad that is plugged in goes to the first player with room for it

    static void Describe(Type<PlayerSlot>& type);
};

/// The game's bindings: the data asset "input/map".
class InputMap : public Asset {
public:
    std::vector<PlayerSlot> Players;
    std::vector<InputAction> Actions;
    std::vector<int> CustomControllerIds;
    std::map<std::string, NamedAxis> Axes;

    /// The game's map, or an empty one where the content has none.
    static const InputMap& Get();

    const InputAction* FindAction(int actionId) const;
    const InputAction* FindAction(std::string_view name) const;

    std::string Validate() const override;
    static void Describe(Type<InputMap>& type);
};

}  // namespace engine
