/*
 * Declares states that run, follow or stop child mains, and a branch that reacts to the end of a
 * used main. Each state splits into an authored struct, which its copy constructor passes on, and
 * runtime pointers, which a copy does not take over. Those pointers start as null and are filled
 * from the main the state runs on, so a clone never works on the data sets of its source.
 * DMRSimpleRunPrefabState delegates its requests to DMRPrefabRequester, while
 * RodiDMRPrefabStarterState holds a runner itself.
 */
#pragma once

#include <string>

#include "framework/character/data/CharacterManifests.h"
#include "framework/character/runner/RodiDelegatedMainRunnerDataSet.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateReferences.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// Sends start and cancel requests to a runner found by address, so the requester needs no
// reference to it.
struct DMRPrefabRequester {
    RodiReturnEventField<DMRRequestStartSendArgs, bool> _requestStartMain;
    RodiReturnEventField<DMRRequestCancelSendArgs, bool> _requestStopMain;
    // Sent with the start and the cancel alike, so the two can be recognised as belonging
    // together.
    std::string _requestID = "ENTER_WHO_WANTS_THIS_TO_HAPPEN";
    // Both relation lists travel with the start request only; a cancel carries just the request ID
    // and the pool identifier.
    RelationKeyList _usedToUserRelations;
    RelationKeyList _userToUsedRelations;

    // The answers are not used.
    void RequestStart(IMainBehaviour* selfMain, platform::SceneObject* prefab) const;
    void RequestCancel(IMainBehaviour* selfMain, platform::SceneObject* prefab) const;
};

struct DMRSimpleRunPrefabStateAuthored {
    DMRPrefabRequester _requester;
    // Read again at exit to build the cancel, so changing it while the state is entered would
    // cancel a different template from the one started.
    platform::Ref<platform::SceneObject> _prefab;
};

// Runs its template's child while it is entered.
class DMRSimpleRunPrefabState : public platform::Cloneable<DMRSimpleRunPrefabState, MonoStateComponent>,
                                public DMRSimpleRunPrefabStateAuthored {
  public:
    DMRSimpleRunPrefabState() = default;
    DMRSimpleRunPrefabState(const DMRSimpleRunPrefabState& o)
        : Cloneable(o), DMRSimpleRunPrefabStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
};

struct RodiDMRPrefabStarterStateAuthored {
    KespDataSetGetter<RodiDelegatedMainRunnerDataSet> _runnerData;
    // The variable holding the template; it is watched between enter and exit, and it may be
    // empty, in which case nothing is started.
    KespDataSetGetter<SceneObjectDataSet> _prefab;
    RelationKeyList _userToUsedRelations;
    RelationKeyList _usedToUserRelations;
};

// Starts the child of the template a variable holds, and follows the variable's changes; leaving
// the state leaves the child running.
class RodiDMRPrefabStarterState : public platform::Cloneable<RodiDMRPrefabStarterState, MonoStateComponent>,
                                  public RodiDMRPrefabStarterStateAuthored {
  public:
    RodiDMRPrefabStarterState() = default;
    // Leaves out _runner and _variable, which stay null in the copy until OnGetVariablesFromBBMain
    // runs for it.
    RodiDMRPrefabStarterState(const RodiDMRPrefabStarterState& o)
        : Cloneable(o), RodiDMRPrefabStarterStateAuthored(o) {}

  protected:
    void OnGetVariablesFromBBMain() override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    using Value = platform::Ref<platform::SceneObject>;
    // Either value may be empty; the main passed in is not used.
    void OnPrefabChanged(IMainBehaviour*, const Value& oldValue, const Value& newValue);
    // Does nothing when no runner was found. The request ID tells a start at enter from one caused
    // by a change.
    void StartPrefab(const std::string& requestID, platform::SceneObject* prefab);

    // Neither pointer is owned: both point at data sets found through the main, and null means not
    // found or not yet looked up.
    RodiDelegatedMainRunnerDataSet* _runner = nullptr;
    SceneObjectDataSet* _variable = nullptr;
};

struct RodiOnExitStopRunningMainsStateAuthored {
    KespDataSetGetter<RodiRunningMainListDataSet> _runningList;
};

// Cancels every running child, oldest first, when it is left.
class RodiOnExitStopRunningMainsState
    : public platform::Cloneable<RodiOnExitStopRunningMainsState, MonoStateComponent>,
      public RodiOnExitStopRunningMainsStateAuthored {
  public:
    RodiOnExitStopRunningMainsState() = default;
    RodiOnExitStopRunningMainsState(const RodiOnExitStopRunningMainsState& o)
        : Cloneable(o), RodiOnExitStopRunningMainsStateAuthored(o) {}

  protected:
    void OnGetVariablesFromBBMain() override;
    void OnBBMainExit() override;

  private:
    // Not owned; while it is null, leaving the state cancels nothing.
    RodiRunningMainListDataSet* _list = nullptr;
};

struct RodiMainFinishedBranchStateAuthored {
    KespDataSetGetter<KespMainUsedMainDataSet> _usedMainData;
    // Both children are prepared in OnInitialize and remapped in RemapRefs, so a further child
    // field would have to be added in both places.
    StateField _notFinished;
    StateField _finished;
};

// Keeps its finished child entered while the used main is finished or cancelled, its not-finished
// child otherwise.
class RodiMainFinishedBranchState
    : public platform::Cloneable<RodiMainFinishedBranchState, BranchMonoStateComponent>,
      public RodiMainFinishedBranchStateAuthored {
  public:
    RodiMainFinishedBranchState() = default;
    RodiMainFinishedBranchState(const RodiMainFinishedBranchState& o)
        : Cloneable(o), RodiMainFinishedBranchStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitialize(IScriptableObjectPool* pool) override;
    // Shares Wanted with OnUpdate, so the first choice and later switches follow one rule.
    IActorState* InitialState() override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    IActorState* Wanted();

    // Looked up at enter, not owned; null counts as not finished.
    KespMainUsedMainDataSet* _used = nullptr;
};

}  // namespace varnel
