#include "foundation/state_machines/AbstractHierarchicalFiniteStateMachine.h"

namespace Tavrolin::Scripts::HelpfulScripts::StateMachine::HierarchicalFiniteStateMachine::Core {

using Machine = AbstractHierarchicalFiniteStateMachine;

void Machine::TransitionToState(StateIndex state) {
    if (_currentState >= 0 && OnAnyStateExit()) GetCurrentState().OnExit();
    _currentState = state.Value;
    if (_currentState != EXIT) {
        if (OnAnyStateEnter()) GetCurrentState().OnEnter();
    } else if (_parentStateMachine) {
        _parentStateMachine->OnExitFromSubStateMachine(*this);
    } else {
        TransitionToState(_defaultState);
    }
}

void Machine::OnEnter() {
    OnStateMachineEntry();
    TransitionToState(_defaultState);
}

void Machine::OnUpdate() {
    if (OnAnyStateUpdate() && _currentState != EXIT) GetCurrentState().OnUpdate();
}

void Machine::OnFixedUpdate() {
    if (OnAnyStateFixedUpdate() && _currentState != EXIT) GetCurrentState().OnFixedUpdate();
}

void Machine::OnExitFromSubStateMachine(Machine&) {
    TransitionToState(_defaultState);
}

std::vector<const AbstractState*> Machine::CurrentPath() const {
    std::vector<const AbstractState*> path;
    for (const Machine* machine = this; machine && machine->_currentState != EXIT;
         machine = dynamic_cast<const Machine*>(path.back())) {
        path.push_back(&machine->GetCurrentState());
    }
    return path;
}

std::vector<int> Machine::GetCurrentHierarchicalStatesIndexes() const {
    std::vector indexes{_currentState};
    for (const AbstractState* state : CurrentPath()) {
        if (const auto* nested = dynamic_cast<const Machine*>(state)) indexes.push_back(nested->_currentState);
    }
    return indexes;
}

std::vector<std::string> Machine::GetCurrentHierarchicalStatesNames() const {
    std::vector<std::string> names;
    for (const AbstractState* state : CurrentPath()) names.push_back(state->Name());
    return names;
}

std::string Machine::GetCurrentHierarchicalStatesNamesString(std::string_view separator) const {
    std::string text;
    for (const AbstractState* state : CurrentPath()) text.append(text.empty() ? "" : separator).append(state->Name());
    return text;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::StateMachine::HierarchicalFiniteStateMachine::Core
