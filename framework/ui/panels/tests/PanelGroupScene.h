/*
 * Builds the scene for panel-group tests: panel actors with timed test phases, and a controller on
 * a host actor with its blackboard variables. Requests go to the controller, which raises
 * commands; the handler in each panel acts on them, and the panel's phases raise events that the
 * controller listens to. Both sides are joined through the assets in signals, so these must be set
 * before Panel or MakeGroup copies the pointers. Panels are built first, then the group, and Start
 * enters it.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/ui/panels/PanelActor.h"
#include "framework/ui/panels/PanelGroups.h"
#include "framework/ui/panels/PanelStates.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/routines/Routine.h"

namespace varnel::testing {

// A phase of a test panel: it reports its entry as a panel event and finishes after its fade
// (at once for 0 s), stepped per frame.
class FadePhaseState : public platform::Cloneable<FadePhaseState, PanelEventSenderState> {
  public:
    float duration = 0.0f;
    // False makes a resting phase, which stays until the actor is told to leave it.
    bool finishes = true;

  protected:
    void OnActorEnter() override {
        // The entry event goes out before FinishIfNot, so even a phase of 0 s is reported before
        // the next one begins.
        PanelEventSenderState::OnActorEnter();
        if (!finishes) return;
        if (duration <= 0.0f) {
            FinishIfNot();
        } else {
            StartRoutine(Fade());
        }
    }
    void OnActorExit() override {
        // A fade cut short must not live on and finish the state after it was left.
        StopAllRoutines();
        PanelEventSenderState::OnActorExit();
    }

  private:
    platform::Routine Fade() {
        float elapsed = 0.0f;
        while (elapsed < duration) {
            // Waiting before adding leaves out the frame in which the fade began. For 0.4 s, four
            // resumed frames with a delta of 0.1 s bring elapsed to 0.4 and end the loop.
            co_await platform::NextFrame();
            elapsed += platform::Time::DeltaTime();
        }
        FinishIfNot();
    }
};

// The signal assets a panel group runs on.
struct PanelGroupSignals {
    PanelRequestSignalContainer* openRequest = nullptr;
    PanelRequestSignalContainer* openImmediateRequest = nullptr;
    PanelRequestSignalContainer* closeRequest = nullptr;
    PanelRequestSignalContainer* closeImmediateRequest = nullptr;
    PanelCommandSignalContainer* open = nullptr;
    PanelCommandSignalContainer* openImmediate = nullptr;
    PanelCommandSignalContainer* close = nullptr;
    PanelCommandSignalContainer* closeImmediate = nullptr;
    PanelEventSignalContainer* appearing = nullptr;
    PanelEventSignalContainer* visible = nullptr;
    PanelEventSignalContainer* hiding = nullptr;
    PanelEventSignalContainer* hidden = nullptr;
};

// Builds panel actors whose phases report themselves, and group controllers hosted on their
// actors over those panels.
class PanelGroupScene {
  public:
    struct Group {
        UIPanelGroupControlBlackboard* board = nullptr;
        PanelGroupControlState* control = nullptr;
        PanelKeyGroup* keyGroup = nullptr;
        PanelGroupControlActor* host = nullptr;
    };

    template <class K>
    static K* NewKey(const std::string& id) {
        return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
    }

    // An initialised panel actor, hidden, with a command handler on the group's commands.
    PanelActor* Panel(UIPanelKey* key, float fade) {
        auto* actor = platform::SceneObject::Create(key->Name())->AddComponent<PanelActor>();
        actor->_panelKey = key;
        actor->_overridePools = true;
        actor->_soPool = pool;
        auto* handler = platform::SceneObject::Create("Handler")->AddComponent<PanelCommandHandlerState>();
        handler->_openCommand = signals.open;
        handler->_openImmediateCommand = signals.openImmediate;
        handler->_closeCommand = signals.close;
        handler->_closeImmediateCommand = signals.closeImmediate;
        actor->_parallelAlwaysState.MonoState = handler;
        actor->_initializeState.MonoState = Phase("Initialize", nullptr, 0.0f);
        // Hidden and visible are resting phases and do not finish; the showing and hiding phases
        // do, which lets the actor move on to them.
        actor->_hiddenState.MonoState = Phase("HiddenPhase", signals.hidden, 0.0f, false);
        actor->_showingState.MonoState = Phase("Showing", signals.appearing, fade);
        actor->_visibleState.MonoState = Phase("VisiblePhase", signals.visible, 0.0f, false);
        actor->_hidingState.MonoState = Phase("HidingPhase", signals.hiding, fade);
        // The immediate phases ignore fade and raise the same signals as the slow ones, so a
        // listener cannot tell from the signal which way was taken.
        actor->_immediateShowingState.MonoState = Phase("ImmediateShowing", signals.appearing, 0.0f);
        actor->_immediateHidingState.MonoState = Phase("ImmediateHiding", signals.hiding, 0.0f);
        // The first entry into the hidden phase raises the hidden event. The tests build panels
        // before they start a group, so no running controller hears it.
        actor->InitializeIfNot();
        return actor;
    }

    // A controller over the keys (key-group mode) or over a main group, not yet entered: Start
    // enters it.
    Group MakeGroup(const std::vector<UIPanelKey*>& keys, UIPanelKey* initial = nullptr,
                    MainBehaviourGroup* members = nullptr) {
        Group group;
        auto* object = platform::SceneObject::Create("Group");
        UIPanelGroupControlBlackboard* board = group.board =
            object->AddComponent<UIPanelGroupControlBlackboard>();
        board->VisiblePanelCVK = NewKey<UIPanelKeyCVK>("Visible");
        board->HidingPanelCVK = NewKey<UIPanelKeyCVK>("Hiding");
        board->WaitingNormalOpenPanelCVK = NewKey<UIPanelKeyCVK>("WaitingNormal");
        board->WaitingImmediateOpenPanelCVK = NewKey<UIPanelKeyCVK>("WaitingImmediate");
        board->AppearingPanelCVK = NewKey<UIPanelKeyCVK>("Appearing");
        board->InitialPanelCVK = NewKey<UIPanelKeyCVK>("Initial");
        // May be null, which leaves the group with nothing to open on entry.
        board->InitialPanel = initial;
        board->_panelGroup.Key = NewKey<MainBehaviourGroupCVK>("Members");
        board->_panelGroup.InitialValue = members;

        PanelGroupControlState* control = group.control =
            platform::SceneObject::Create("Controller")->AddComponent<PanelGroupControlState>();
        // The controller takes the very key assets of the board, so what it stores under them can
        // be read back through the board.
        control->_visiblePanelCVK = board->VisiblePanelCVK;
        control->_appearingPanelCVK = board->AppearingPanelCVK;
        control->_hidingPanelCVK = board->HidingPanelCVK;
        control->_waitingNormalOpenPanelCVK = board->WaitingNormalOpenPanelCVK;
        control->_waitingImmediateOpenPanelCVK = board->WaitingImmediateOpenPanelCVK;
        control->_initialPanelCVK = board->InitialPanelCVK;
        control->_openRequest = signals.openRequest;
        control->_openImmediateRequest = signals.openImmediateRequest;
        control->_closeRequest = signals.closeRequest;
        control->_closeImmediateRequest = signals.closeImmediateRequest;
        control->_openCommand = signals.open;
        control->_openImmediateCommand = signals.openImmediate;
        control->_closeCommand = signals.close;
        control->_closeImmediateCommand = signals.closeImmediate;
        control->_panelVisibleEvent = signals.visible;
        control->_panelHiddenEvent = signals.hidden;
        control->_panelHidingEvent = signals.hiding;
        control->_panelAppearingEvent = signals.appearing;
        // members decides the mode. With a main group, keys is ignored and group.keyGroup stays
        // null; without one, the keys are copied into a PanelKeyGroup on the group's object.
        if (members) {
            control->_groupCVK = board->_panelGroup.Key;
        } else {
            group.keyGroup = object->AddComponent<PanelKeyGroup>();
            group.keyGroup->_panelKeys.assign(keys.begin(), keys.end());
            control->_usePanelKeyGroup = true;
            control->_panelKeyGroup = group.keyGroup;
        }
        group.host = object->AddComponent<PanelGroupControlActor>();
        group.host->_overridePools = true;
        group.host->_soPool = pool;
        group.host->SetVariableBlackboard(board);
        group.host->_activeState.MonoState = control;
        return group;
    }

    static void Start(const Group& group) {
        group.host->InitializeIfNot();
        // A group that was stopped can be entered again with Begin alone, as the tests do.
        group.host->Begin();
    }

    // Copied by pointer into panels and controllers when they are built; a later change here
    // reaches only those built afterwards.
    PanelGroupSignals signals;
    // One pool shared by the panels and hosts of this scene. The initialiser creates a scene
    // object, so a world must exist before this class is constructed.
    GeneralScriptableObjectPool* pool =
        platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();

  private:
    static FadePhaseState* Phase(const std::string& name, PanelEventSignalContainer* event, float duration,
                                 bool finishes = true) {
        auto* state = platform::SceneObject::Create(name)->AddComponent<FadePhaseState>();
        state->_enterEvent = event;
        state->duration = duration;
        state->finishes = finishes;
        return state;
    }
};

}  // namespace varnel::testing
