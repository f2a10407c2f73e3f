#pragma once

#include "engine/scene/Component.h"
#include "foundation/state_machines/StateBase.h"

namespace Tavrolin::Scripts::HelpfulScripts::StateMachine::FiniteStateMachine::Core {

class AbstractFiniteStateMachine;

/// A state of a flat machine.
class AbstractState : public StateBase<AbstractFiniteStateMachine> {};

/// A component that is in one state at a time. It enters state 0 when it starts, whatever the default is, and passes
/// frames and physics steps on to the current state.
class AbstractFiniteStateMachine : public engine::Component, public MachineBase<AbstractState> {
public:
    bool _debugStates = false;  ///< logs each exit and entry
    bool _canTransitionToTheSameState = false;

    /// `EXIT` leads to the default state.
    void TransitionToState(StateIndex state);

    static void Describe(engine::Type<AbstractFiniteStateMachine>& type);

protected:
    AbstractFiniteStateMachine() : MachineBase(0) {}

    void Started() override;
    void FrameStep() override;
    void PhysicsStep() override;

private:
    void Trace(const char* step) const;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::StateMachine::FiniteStateMachine::Core
