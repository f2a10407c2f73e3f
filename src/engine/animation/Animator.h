#pragma once

#include "engine/animation/AnimationPlayer.h"

namespace engine {

/// An animation player that picks its clip by bool parameters: the first state whose conditions all hold plays.
class Animator : public AnimationPlayer {
public:
    struct State {
        std::map<std::string, bool> When;  ///< parameters, which start false
        ClipTransition Play;

        static void Describe(Type<State>& type);
    };

    std::vector<State> States;

    /// A parameter's id is `HashText` of its name.
    bool GetBool(int id) const;
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value);

    static void Describe(Type<Animator>& type);

protected:
    void Created() override;

private:
    void ChooseState();

    std::map<int, bool> _parameters;
    std::optional<size_t> _state;
};

}  // namespace engine
