#pragma once

#include <string>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/ui/panels/PanelActor.h"
#include "framework/ui/panels/PanelGroups.h"
#include "framework/ui/panels/PanelStates.h"
#include "framework/ui/panels/tests/PanelFixture.h"
#include "platform/objects/Time.h"
#include "platform/routines/Routine.h"

namespace varnel::testing {

// A phase of a test panel: it reports its entry as a panel event and finishes after its fade
// (at once for 0 s), stepped per frame.
class FadePhaseState : public platform::Cloneable<FadePhaseState, PanelEventSenderState> {
  public:
    float duration = 0.0f;
    bool finishes = true;

  protected:
    void OnActorEnter() override {
        PanelEventSenderState::OnActorEnter();
        if (!finishes) return;
        if (duration <= 0.0f) {
            FinishIfNot();
        } else {
            StartRoutine(Fade());
        }
    }

    void OnActorExit() override {
        StopAllRoutines();
        PanelEventSenderState::OnActorExit();
    }

  private:
    platform::Routine Fade() {
        float elapsed = 0.0f;
        while (elapsed < duration) {
            co_await platform::NextFrame();
            elapsed += platform::Time::DeltaTime();
        }
        FinishIfNot();
    }
};

// Panel actors X, Y and Z under one group controller on the keeper's signals; every command
// raised is written to the journal before the panels act on it.
class PanelGroupFixture : public PanelFixture {
  protected:
    PanelGroupFixture() {
        appearing = Asset<PanelEventSignalContainer>("Appearing");
        visible = Asset<PanelEventSignalContainer>("Visible");
        hiding = Asset<PanelEventSignalContainer>("Hiding");
        hidden = Asset<PanelEventSignalContainer>("Hidden");
        Note(keeper->_appearCommand.Get(), "open ");
        Note(keeper->_immediateAppearCommand.Get(), "openImm ");
        Note(keeper->_hideCommand.Get(), "close ");
        Note(keeper->_immediateHideCommand.Get(), "closeImm ");
        x = Key("X");
        y = Key("Y");
        z = Key("Z");
    }

    void Note(PanelCommandSignalContainer* signal, std::string what) {
        signal->Register(
            PanelCommandSignalContainer::Action::FromLambda(this, signal, [this, what](PanelCommandArg arg) {
                journal.push_back(what + (arg.PanelKey ? arg.PanelKey->Name() : std::string("none")));
            }));
    }

    FadePhaseState* Phase(const std::string& name, PanelEventSignalContainer* event, float duration,
                          bool finishes = true) {
        auto* state = platform::SceneObject::Create(name)->AddComponent<FadePhaseState>();
        state->_enterEvent = event;
        state->duration = duration;
        state->finishes = finishes;
        return state;
    }

    PanelActor* Panel(UIPanelKey* key, float fade) {
        auto* actor = platform::SceneObject::Create(key->Name())->AddComponent<PanelActor>();
        actor->_panelKey = key;
        actor->_overridePools = true;
        actor->_soPool = pool;
        auto* handler = platform::SceneObject::Create("Handler")->AddComponent<PanelCommandHandlerState>();
        handler->_openCommand = keeper->_appearCommand;
        handler->_openImmediateCommand = keeper->_immediateAppearCommand;
        handler->_closeCommand = keeper->_hideCommand;
        handler->_closeImmediateCommand = keeper->_immediateHideCommand;
        actor->_parallelAlwaysState.MonoState = handler;
        actor->_initializeState.MonoState = Phase("Initialize", nullptr, 0.0f);
        actor->_hiddenState.MonoState = Phase("HiddenPhase", hidden, 0.0f, false);
        actor->_showingState.MonoState = Phase("Showing", appearing, fade);
        actor->_visibleState.MonoState = Phase("VisiblePhase", visible, 0.0f, false);
        actor->_hidingState.MonoState = Phase("HidingPhase", hiding, fade);
        actor->_immediateShowingState.MonoState = Phase("ImmediateShowing", appearing, 0.0f);
        actor->_immediateHidingState.MonoState = Phase("ImmediateHiding", hiding, 0.0f);
        actor->InitializeIfNot();
        return actor;
    }

    template <class K>
    static K* NewKey(const std::string& id) {
        return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
    }

    // The controller on its actor, in key-group mode over X, Y and Z unless a main group is given.
    void MakeGroup(UIPanelKey* initial = nullptr, MainBehaviourGroup* members = nullptr) {
        auto* object = platform::SceneObject::Create("Group");
        board = object->AddComponent<UIPanelGroupControlBlackboard>();
        board->VisiblePanelCVK = NewKey<UIPanelKeyCVK>("Visible");
        board->HidingPanelCVK = NewKey<UIPanelKeyCVK>("Hiding");
        board->WaitingNormalOpenPanelCVK = NewKey<UIPanelKeyCVK>("WaitingNormal");
        board->WaitingImmediateOpenPanelCVK = NewKey<UIPanelKeyCVK>("WaitingImmediate");
        board->AppearingPanelCVK = NewKey<UIPanelKeyCVK>("Appearing");
        board->InitialPanelCVK = NewKey<UIPanelKeyCVK>("Initial");
        board->InitialPanel = initial;
        board->_previousPanel.Key = NewKey<UIPanelKeyCVK>("Previous");
        board->_panelGroup.Key = NewKey<MainBehaviourGroupCVK>("Members");
        board->_panelGroup.InitialValue = members;

        control = platform::SceneObject::Create("Controller")->AddComponent<PanelGroupControlState>();
        control->_visiblePanelCVK = board->VisiblePanelCVK;
        control->_appearingPanelCVK = board->AppearingPanelCVK;
        control->_hidingPanelCVK = board->HidingPanelCVK;
        control->_waitingNormalOpenPanelCVK = board->WaitingNormalOpenPanelCVK;
        control->_waitingImmediateOpenPanelCVK = board->WaitingImmediateOpenPanelCVK;
        control->_initialPanelCVK = board->InitialPanelCVK;
        control->_previousPanel.Key = board->_previousPanel.Key;
        control->_openRequest = keeper->_appearRequest;
        control->_openImmediateRequest = keeper->_immediateAppearRequest;
        control->_closeRequest = keeper->_hideRequest;
        control->_closeImmediateRequest = keeper->_immediateHideRequest;
        control->_openCommand = keeper->_appearCommand;
        control->_openImmediateCommand = keeper->_immediateAppearCommand;
        control->_closeCommand = keeper->_hideCommand;
        control->_closeImmediateCommand = keeper->_immediateHideCommand;
        control->_panelVisibleEvent = visible;
        control->_panelHiddenEvent = hidden;
        control->_panelHidingEvent = hiding;
        control->_panelAppearingEvent = appearing;
        openPrevious = Asset<EventSignalContainer>("OpenPrevious");
        control->_openPreviousPanel.Event = openPrevious;
        control->_openPreviousPanel.IsGlobal = true;
        if (members) {
            control->_groupCVK = board->_panelGroup.Key;
        } else {
            keyGroup = object->AddComponent<PanelKeyGroup>();
            keyGroup->_panelKeys = {x, y, z};
            control->_usePanelKeyGroup = true;
            control->_panelKeyGroup = keyGroup;
        }
        host = object->AddComponent<PanelGroupControlActor>();
        host->_overridePools = true;
        host->_soPool = pool;
        host->SetVariableBlackboard(board);
        host->_activeState.MonoState = control;
        host->InitializeIfNot();
        host->Begin();
    }

    void Request(PanelRequestSignalContainer* signal, UIPanelKey* key, bool wait = false,
                 bool closeImm = false) {
        PanelRequestArg arg;
        arg.PanelKey = key;
        arg.WaitForOtherPanelDisappear = wait;
        arg.OtherClosesImmediately = closeImm;
        signal->Raise(arg);
    }
    void Open(UIPanelKey* key, bool wait = false, bool closeImm = false) {
        Request(keeper->_appearRequest.Get(), key, wait, closeImm);
    }
    std::string Var(const platform::Ref<UIPanelKeyCVK>& key) {
        UIPanelKey* held = key->Get(*board)->Value().Get();
        return held ? held->Name() : "-";
    }
    // Appearing, visible, hiding, waiting normal, waiting immediate.
    std::string Situation() {
        return Var(board->AppearingPanelCVK) + Var(board->VisiblePanelCVK) + Var(board->HidingPanelCVK) +
               Var(board->WaitingNormalOpenPanelCVK) + Var(board->WaitingImmediateOpenPanelCVK);
    }
    // Steps frames of 0.1 s until the fades of 0.4 s are done.
    void Settle() { Step(6, 0.1f); }

    GeneralScriptableObjectPool* pool =
        platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
    PanelEventSignalContainer* appearing = nullptr;
    PanelEventSignalContainer* visible = nullptr;
    PanelEventSignalContainer* hiding = nullptr;
    PanelEventSignalContainer* hidden = nullptr;
    EventSignalContainer* openPrevious = nullptr;
    UIPanelKey* x = nullptr;
    UIPanelKey* y = nullptr;
    UIPanelKey* z = nullptr;
    UIPanelGroupControlBlackboard* board = nullptr;
    PanelGroupControlState* control = nullptr;
    PanelKeyGroup* keyGroup = nullptr;
    PanelGroupControlActor* host = nullptr;
};

}  // namespace varnel::testing
