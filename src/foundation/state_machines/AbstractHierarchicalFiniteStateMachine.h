#pragma once

#include "foundation/state_machines/StateBase.h"

namespace Tavrolin::Scripts::HelpfulScripts::StateMachine::HierarchicalFiniteStateMachine::Core {

class AbstractHierarchicalFiniteStateMachine;

/// A state of a hierarchical machine.
class AbstractState : public StateBase<AbstractHierarchicalFiniteStateMachine> {
public:
    using StateBase::Create;

    /// A state that belongs to no machine.
    template <class State>
    static std::unique_ptr<State> Create(std::string name) {
        return Make<State>(std::move(name), -1, nullptr);
    }
};

/// A machine that is itself a state, so that machines nest. The owner of the root calls its four state operations.
class AbstractHierarchicalFiniteStateMachine : public AbstractState, public MachineBase<AbstractState> {
public:
    template <class Machine>
    static std::unique_ptr<Machine> CreateRootStateMachine(std::string name) {
        return Create<Machine>(std::move(name));
    }

    /// Changes this machine's own sub-state, also to the current one. `EXIT` hands over to the parent; a root goes to
    /// its default instead.
    void TransitionToState(StateIndex state);

    /// The current state of this machine, and of each machine nested along that path.
    std::vector<int> GetCurrentHierarchicalStatesIndexes() const;
    std::vector<std::string> GetCurrentHierarchicalStatesNames() const;
    std::string GetCurrentHierarchicalStatesNamesString(std::string_view separator) const;

    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    /// The current sub-state keeps its place, and is exited only by the next entry.
    void OnExit() override { OnStateMachineExit(); }

protected:
    AbstractHierarchicalFiniteStateMachine() : MachineBase(EXIT) {}

    virtual void OnExitFromSubStateMachine(AbstractHierarchicalFiniteStateMachine& subStateMachine);
    virtual void OnStateMachineEntry() {}
    virtual void OnStateMachineExit() {}

private:
    std::vector<const AbstractState*> CurrentPath() const;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::StateMachine::HierarchicalFiniteStateMachine::Core
