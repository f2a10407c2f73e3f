#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace Tavrolin::Scripts::HelpfulScripts::StateMachine {

/// A state's index, given as a number or as a value of the machine's enumeration.
struct StateIndex {
    constexpr StateIndex(int value) : Value(value) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr StateIndex(Enum value) : Value(static_cast<int>(value)) {}

    int Value;
};

/// What the states of flat and hierarchical machines share.
template <class Machine>
class StateBase {
public:
    static constexpr int EXIT = -1;  ///< as a transition's target, leaves the machine

    virtual ~StateBase() = default;

    template <class State, engine::NamedEnum Enum>
    static std::unique_ptr<State> Create(Enum value, Machine* parent) {
        return Make<State>(engine::EnumName(value), static_cast<int>(value), parent);
    }

    const std::string& Name() const { return _name; }
    int Index() const { return _index; }
    template <class Enum>
    Enum GetEnumValue() const {
        return static_cast<Enum>(_index);
    }

    /// Null without a parent.
    template <class T>
    T* GetStateMachine() const {
        return dynamic_cast<T*>(_parentStateMachine);
    }

    void TransitionToState(StateIndex state) { _parentStateMachine->TransitionToState(state); }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}

protected:
    template <class State>
    static std::unique_ptr<State> Make(std::string name, int index, Machine* parent) {
        auto state = std::make_unique<State>();
        StateBase& base = *state;
        base._name = std::move(name);
        base._index = index;
        base._parentStateMachine = parent;
        return state;
    }

    Machine* _parentStateMachine = nullptr;

private:
    std::string _name;
    int _index = -1;
};

/// What flat and hierarchical machines share: the states that they own, and the vetoes.
template <class State>
class MachineBase {
public:
    virtual ~MachineBase() = default;

    /// Takes states made by `Create`, in any order, whose indexes are 0 to n - 1. It enters none of them.
    template <class... States>
    void Init(StateIndex defaultState, std::unique_ptr<States>... states) {
        _states.clear();
        _states.resize(sizeof...(states));
        (Adopt(std::move(states)), ...);
        _defaultState = defaultState.Value;
    }

    /// Throws when there is no current state.
    State& GetCurrentState() const { return *_states.at(_currentState); }
    int GetCurrentStateEnumIndex() const { return _currentState; }
    const std::string& GetCurrentStateName() const { return GetCurrentState().Name(); }
    template <class Enum>
    Enum GetCurrentStateEnumValue() const {
        return GetCurrentState().template GetEnumValue<Enum>();
    }

protected:
    explicit MachineBase(int currentState) : _currentState(currentState) {}

    // Giving false keeps the matching call from the current state.
    virtual bool OnAnyStateEnter() { return true; }
    virtual bool OnAnyStateUpdate() { return true; }
    virtual bool OnAnyStateFixedUpdate() { return true; }
    virtual bool OnAnyStateExit() { return true; }

    std::vector<std::unique_ptr<State>> _states;
    int _defaultState = 0;
    int _currentState;

private:
    void Adopt(std::unique_ptr<State> state) {
        const int index = state->Index();
        _states.at(index) = std::move(state);
    }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::StateMachine
