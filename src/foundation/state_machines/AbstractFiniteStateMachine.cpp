#include "foundation/state_machines/AbstractFiniteStateMachine.h"

#include "engine/content/Type.h"

namespace Tavrolin::Scripts::HelpfulScripts::StateMachine::FiniteStateMachine::Core {

void AbstractFiniteStateMachine::Describe(engine::Type<AbstractFiniteStateMachine>& type) {
    type.Field("_debugStates", &AbstractFiniteStateMachine::_debugStates);
    type.Field("_canTransitionToTheSameState", &AbstractFiniteStateMachine::_canTransitionToTheSameState);
}

void AbstractFiniteStateMachine::Started() {
    if (OnAnyStateEnter()) GetCurrentState().OnEnter();
}

void AbstractFiniteStateMachine::FrameStep() {
    if (OnAnyStateUpdate()) GetCurrentState().OnUpdate();
}

void AbstractFiniteStateMachine::PhysicsStep() {
    if (OnAnyStateFixedUpdate()) GetCurrentState().OnFixedUpdate();
}

void AbstractFiniteStateMachine::TransitionToState(StateIndex state) {
    if (!_canTransitionToTheSameState && state.Value == _currentState) return;
    if (_currentState >= 0 && OnAnyStateExit()) {
        Trace("OnExit");
        GetCurrentState().OnExit();
    }
    _currentState = state.Value == AbstractState::EXIT ? _defaultState : state.Value;
    if (OnAnyStateEnter()) {
        Trace("OnEnter");
        GetCurrentState().OnEnter();
    }
}

void AbstractFiniteStateMachine::Trace(const char* step) const {
    if (_debugStates)
        engine::Log::Info("[FSM]: Name = {} | {} | CurrentState = {}", ObjectName(), step, GetCurrentStateName());
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::StateMachine::FiniteStateMachine::Core
