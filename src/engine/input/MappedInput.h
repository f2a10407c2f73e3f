#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/ActionPlayer.h"
#include "engine/input/CustomController.h"

namespace engine {

struct InputAction;

/// The players and actions of the input map. Reach it as `Service<MappedInput>()`.
class MappedInput {
public:
    MappedInput();

    // Each gives null for an id that the map does not have.
    ActionPlayer* FindPlayer(int playerId);
    const InputAction* FindAction(int actionId) const;
    CustomController* FindCustomController(int controllerId);

private:
    friend class ActionPlayer;

    bool Exists(InputController controller);
    void ReadDevices();
    void FollowPads();
    void RaiseEvents(InputLoop loop);

    Lifeline _lifeline;
    std::vector<std::unique_ptr<ActionPlayer>> _players;
    std::map<int, CustomController> _customControllers;
    std::vector<int> _knownPadIds;
};

}  // namespace engine
