/*
 * Builds a panel actor whose phase slots hold note states that write their entries and exits into
 * one shared journal, so a test can compare the exact order of what happened. A test calls Make,
 * then InitializeIfNot, and drives the showing and hiding states through the two pointers kept
 * here. Current and RunningPhases read the outcome from the state machine and from the states
 * themselves.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/ui/panels/PanelActor.h"
#include "framework/ui/panels/tests/PanelFixture.h"
#include "platform/objects/SceneObject.h"

namespace varnel::testing {

// A panel actor whose initialise and immediate states finish on entry and whose showing and
// hiding states finish when the test says; begin and stop events go to the journal.
class PanelActorFixture : public PanelFixture {
  protected:
    PanelActor* Make(UIPanelKey* key = nullptr) {
        auto* actor = platform::SceneObject::Create("Panel")->AddComponent<PanelActor>();
        actor->_panelKey = key;
        // Makes the actor take the fixture's own pool.
        actor->_overridePools = true;
        actor->_soPool = pool;
        actor->_initializeState.MonoState = NoteState::Make("Initialize", &journal, true);
        actor->_hiddenState.MonoState = NoteState::Make("Hidden", &journal);
        // The pointer follows the actor made last: after a second Make, showing and hiding no
        // longer refer to the first actor's states.
        actor->_showingState.MonoState = showing = NoteState::Make("Showing", &journal);
        actor->_visibleState.MonoState = NoteState::Make("Visible", &journal);
        actor->_hidingState.MonoState = hiding = NoteState::Make("Hiding", &journal);
        actor->_immediateShowingState.MonoState = NoteState::Make("ImmediateShowing", &journal, true);
        actor->_immediateHidingState.MonoState = NoteState::Make("ImmediateHiding", &journal, true);
        // Added before any listener of a test, so the journal line is written before a test's hook
        // reacts to the same event.
        actor->onActorBegin().Add(this, "begin", [this](IActor&) { journal.push_back("begin event"); });
        actor->onActorStopped().Add(this, "stop", [this](IActor&) { journal.push_back("stop event"); });
        return actor;
    }
    static std::string Current(PanelActor& actor) {
        IActorState* state = actor.RootStateMachine().CurrentState();
        // No state is current after the actor has finished, for example.
        return state ? state->Name() : "none";
    }
    // The phase states that run now: one, the current one, when all is well.
    static std::vector<std::string> RunningPhases(PanelActor& actor) {
        std::vector<std::string> running;
        for (StateField* slot :
             {&actor._initializeState, &actor._hiddenState, &actor._showingState, &actor._visibleState,
              &actor._hidingState, &actor._immediateShowingState, &actor._immediateHidingState}) {
            // Empty slots are passed over, and the result follows the order of this list, not the
            // order of entry.
            if (IActorState* state = slot->State(); state && state->IsRunning())
                running.push_back(state->Name());
        }
        return running;
    }

    GeneralScriptableObjectPool* pool =
        platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
    NoteState* showing = nullptr;
    NoteState* hiding = nullptr;
};

}  // namespace varnel::testing
