/*
 * Chooses a clip from named bools. Each SetBool stores the value under the hash of its name and
 * goes through the states in order, playing the first that holds through the base player. When
 * none holds, the current clip plays on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/math/Hash.h"

namespace engine {

void Animator::State::Describe(Type<State>& type) {
    type.Field("When", &State::When);
    type.Field("Play", &State::Play);
}

void Animator::Describe(Type<Animator>& type) {
    type.Extends<AnimationPlayer>();
    type.Field("States", &Animator::States);
    type.Operation("SetBool", Overload<std::string_view, bool>(&Animator::SetBool));
}
ENGINE_REGISTER(Animator);

void Animator::Created() {
    AnimationPlayer::Created();
    ChooseState();
}

bool Animator::GetBool(int id) const {
    return _parameters.contains(id) && _parameters.at(id);
}

void Animator::SetBool(int id, bool value) {
    _parameters[id] = value;
    ChooseState();
}

void Animator::SetBool(std::string_view name, bool value) {
    SetBool(HashText(name), value);
}

void Animator::ChooseState() {
    const auto holds = [this](const auto& condition) { return GetBool(HashText(condition.first)) == condition.second; };
    for (size_t index = 0; index < States.size(); ++index) {
        const State& state = States[index];
        // A state without conditions always holds, so any state after it is never reached.
        if (!std::all_of(state.When.begin(), state.When.end(), holds)) continue;
        // Plays only on a change of state, so setting a bool again does not restart the clip.
        if (std::exchange(_state, index) != index) Play(state.Play);
        return;
    }
}

}  // namespace engine
