/*
 * Builds the players and custom controllers of the input map and drives them through the frame. In
 * the Input phase it first takes back or hands out pads, then lets each player read its devices.
 * The players are told to raise their events later, in StepBegin for the physics loop and in
 * Actions for the frame loop.
 */
#include "engine/input/MappedInput.h"

#include <algorithm>

#include "engine/core/Phase.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/runtime/Engine.h"

namespace engine {

MappedInput::MappedInput() {
    const InputMap& map = InputMap::Get();
    for (const PlayerSlot& slot : map.Players) _players.push_back(std::make_unique<ActionPlayer>(*this, slot));
    for (const int id : map.CustomControllerIds) _customControllers.try_emplace(id);

    ReadDevices();  // also makes the devices join the frame first
    OnPhase(Phase::Input).Add({_lifeline, [this] { ReadDevices(); }});
    OnPhase(Phase::StepBegin).Add({_lifeline, [this] { RaiseEvents(InputLoop::PhysicsStep); }});
    OnPhase(Phase::Actions).Add({_lifeline, [this] { RaiseEvents(InputLoop::Frame); }});
    const auto releaseUnlessFocused = [this](bool focused) {
        if (focused) return;
        // Custom controllers are not part of Input, so its ReleaseAll does not reach them.
        for (auto& [id, controller] : _customControllers) controller.ReleaseAll();
    };
    Engine::FocusChanged().Add({_lifeline, releaseUnlessFocused});
}

ActionPlayer* MappedInput::FindPlayer(int playerId) {
    for (const auto& player : _players) {
        if (player->Id() == playerId) return player.get();
    }
    return nullptr;
}

const InputAction* MappedInput::FindAction(int actionId) const {
    return InputMap::Get().FindAction(actionId);
}

CustomController* MappedInput::FindCustomController(int controllerId) {
    const auto found = _customControllers.find(controllerId);
    return found == _customControllers.end() ? nullptr : &found->second;
}

bool MappedInput::Exists(InputController controller) {
    if (controller.Of == InputController::Kind::Custom) return FindCustomController(controller.Id) != nullptr;
    const Pad* pad = Service<Input>().FindPad(controller.Id);
    // An unplugged pad can still be listed while its releases are shown, but it no longer counts.
    return pad && pad->IsConnected();
}

void MappedInput::ReadDevices() {
    FollowPads();
    for (const auto& player : _players) player->ReadDevices();
}

void MappedInput::FollowPads() {
    std::vector<int> connected;
    for (const Pad& pad : Service<Input>().Pads()) {
        if (pad.IsConnected()) connected.push_back(pad.Id());
    }
    // Input gives a pad a new id each time it connects, so an unplug and replug between frames
    // still changes the list.
    if (connected == _knownPadIds) return;

    const std::vector<int> known = std::exchange(_knownPadIds, connected);
    const auto lists = [](const std::vector<int>& ids, int id) { return std::count(ids.begin(), ids.end(), id) > 0; };
    for (const int id : known) {
        if (lists(connected, id)) continue;
        // Nothing here records who holds a pad, so every player is told. With 0 and 1 known and 1
        // and 2 connected, 0 is removed, 1 is left alone and 2 is handed out.
        for (const auto& player : _players) player->RemoveController({InputController::Kind::Pad, id});
    }
    for (const int id : connected) {
        if (lists(known, id)) continue;
        const auto taker =
            std::find_if(_players.begin(), _players.end(), [](const auto& player) { return player->HasRoomForPad(); });
        // A pad that finds no taker is known all the same, so it is not offered again until it is
        // plugged in anew.
        if (taker != _players.end()) (*taker)->AddController({InputController::Kind::Pad, id}, false);
    }
}

void MappedInput::RaiseEvents(InputLoop loop) {
    for (const auto& player : _players) player->RaiseEvents(loop);
}

}  // namespace engine
