/*
 * Runs a flat and a nested state machine whose states write to one shared journal: "+" for
 * entering, "~" for updating and "-" for leaving, each followed by the state's name. Comparing
 * that text checks the order of the calls as well as their number.
 */
#include "foundation/state_machines/AbstractFiniteStateMachine.h"
#include "foundation/state_machines/AbstractHierarchicalFiniteStateMachine.h"
#include "support/EngineTest.h"

namespace {

namespace Flat = Tavrolin::Scripts::HelpfulScripts::StateMachine::FiniteStateMachine::Core;
namespace Nested = Tavrolin::Scripts::HelpfulScripts::StateMachine::HierarchicalFiniteStateMachine::Core;

ENGINE_ENUM(Top, Idle, Moving);
ENGINE_ENUM(Gait, Walk, Run);

struct Journal {
    std::string Text;
};

// Empties the journal as it reads it, so each expectation covers only what happened since the last
// one.
std::string TakeJournal() {
    return std::exchange(engine::Service<Journal>().Text, "");
}

template <class Base>
class Traced : public Base {
    void OnEnter() override { engine::Service<Journal>().Text += "+" + this->Name(); }
    void OnUpdate() override { engine::Service<Journal>().Text += "~" + this->Name(); }
    void OnExit() override { engine::Service<Journal>().Text += "-" + this->Name(); }
};

class Walker : public Flat::AbstractFiniteStateMachine {
public:
    bool AllowsUpdates = true;

private:
    using State = Traced<Flat::AbstractState>;

    void Created() override {
        // The first argument names the default state, to which EXIT leads. The machine
        // nevertheless starts in Walk, whose enum value is 0, even though Run is listed first.
        Init(Gait::Run, State::Create<State>(Gait::Run, this), State::Create<State>(Gait::Walk, this));
    }
    // While this returns false the current state gets no update, which is why no "~Run" follows
    // "+Run" below.
    bool OnAnyStateUpdate() override { return AllowsUpdates; }
};

class Machine : public Nested::AbstractHierarchicalFiniteStateMachine {
public:
    bool IgnoresExits = false;

private:
    void OnExitFromSubStateMachine(AbstractHierarchicalFiniteStateMachine& left) override {
        // Without the base call the parent doesn't move on when a nested machine exits, so that
        // machine stays current with no active state of its own.
        if (!IgnoresExits) AbstractHierarchicalFiniteStateMachine::OnExitFromSubStateMachine(left);
    }
};

using StateMachines = test::EngineTest;

TEST_F(StateMachines, AFlatMachineStartsInStateZeroAndExitsToItsDefault) {
    const auto walker = Make<Walker>();
    walker->_debugStates = true;
    RunFrames();
    EXPECT_EQ(TakeJournal(), "+Walk~Walk");

    walker->AllowsUpdates = false;
    // Moving to the state that is already current leaves no trace: the journal shows one exit from
    // Walk, caused by EXIT.
    walker->TransitionToState(Gait::Walk);
    walker->GetCurrentState().TransitionToState(Flat::AbstractState::EXIT);
    RunFrames();
    EXPECT_EQ(TakeJournal(), "-Walk+Run");
    EXPECT_TRUE(Logged("[FSM]: Name = Walker | OnEnter | CurrentState = Run"));
}

TEST_F(StateMachines, ANestedMachineHandsOverToItsParent) {
    using State = Traced<Nested::AbstractState>;
    const auto root = Machine::CreateRootStateMachine<Machine>("Root");
    // A nested machine is itself a state of its parent, here under Top::Moving. Ownership moves
    // into root at Init, so the reference taken next is what keeps it reachable.
    auto owned = Machine::Create<Machine>(Top::Moving, root.get());
    Machine& moving = *owned;
    moving.Init(Gait::Run, State::Create<State>(Gait::Walk, &moving), State::Create<State>(Gait::Run, &moving));
    root->Init(Top::Idle, State::Create<State>(Top::Idle, root.get()), std::move(owned));

    root->OnEnter();
    root->TransitionToState(Top::Moving);
    root->OnUpdate();
    // Entering Moving enters its default, Run, and an update of the root goes down to that
    // innermost state.
    EXPECT_EQ(TakeJournal(), "+Idle-Idle+Run~Run");
    EXPECT_EQ(root->GetCurrentHierarchicalStatesNamesString("/"), "Moving/Run");
    EXPECT_EQ(root->GetCurrentHierarchicalStatesIndexes(), (std::vector{1, 1}));

    // When the nested machine exits, root falls back to its default, Idle. The root has no parent
    // to hand over to, so its own EXIT leaves Idle and enters it again.
    moving.TransitionToState(Machine::EXIT);
    root->TransitionToState(Machine::EXIT);
    EXPECT_EQ(TakeJournal(), "-Run+Idle-Idle+Idle");

    root->IgnoresExits = true;
    root->TransitionToState(Top::Moving);
    moving.TransitionToState(Machine::EXIT);
    root->OnUpdate();
    root->OnFixedUpdate();
    EXPECT_EQ(TakeJournal(), "-Idle+Run-Run") << "a machine left without a state just idles";
}

}  // namespace
