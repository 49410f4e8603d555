#pragma once

#include <string>
#include <vector>

#include "framework/character/data/RodiDelegateObject.h"
#include "framework/character/data/RodiDictionaryDataSet.h"
#include "framework/character/data/RodiListDataSet.h"
#include "framework/events/RodiEventField.h"
#include "framework/events/RodiReturnEventField.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/relations/IRelationObject.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

using RunningMainRef = platform::InterfaceRef<IMainBehaviour>;
// The running children of a runner, oldest first, and the same children by main ID.
using RodiRunningMainListDataSet = RodiListDataSet<RunningMainRef>;
using RodiRunningMainDictionaryDataSet = RodiDictionaryDataSet<std::string, RunningMainRef>;
using RelationKeyList = std::vector<platform::Ref<RelationKey>>;

struct DMRRequestStartSendArgs {
    // Who asks; free text.
    std::string RequestID;
    // The child's identity, normally its template's pool identifier.
    std::string MainID;
    // A template to take an instance of, or a scene object to run as it is.
    platform::Ref<platform::SceneObject> Prefab;
    RelationKeyList UserToUsedRelations;
    RelationKeyList UsedToUserRelations;
};

struct DMRRequestCancelSendArgs {
    std::string RequestID;
    std::string MainID;
};

struct DMREventArgs {
    // The request ID or the finishing event's ID.
    std::string EventID;
    std::string DMRType;
    std::string MainID;
    IMainBehaviour* Instance = nullptr;
};

// The pool identifier of a template (its pool member's prefab ID); empty without a pool member.
std::string PoolIdentifierOf(const platform::SceneObject* object);

class RodiDelegatedMainRunnerDataSet;

struct RodiDelegatedMainRunnerDataSetAuthored {
    KespDataSetGetter<RodiRunningMainListDataSet> _runningList;
    KespDataSetGetter<RodiRunningMainDictionaryDataSet> _runningDictionary;
    RodiReturnEventField<DMRRequestStartSendArgs, bool> _requestStartMain;
    RodiReturnEventField<DMRRequestCancelSendArgs, bool> _requestCancelMain;
    RodiEventField<DMREventArgs> _eventOnCancelOrFinish;
    DataSetKeySelector<RodiDelegatedMainRunnerDataSet> _typeKey;
    platform::Ref<platform::SceneObject> _testPrefab;
    RelationKeyList _testUserToUsedRelations;
    RelationKeyList _testUsedToUserRelations;
};

// Starts child mains for its user on keyed requests and cancels them on request: wires each child
// to the user (relations, used-main data, parent transform, update handler), lists the running
// children and tells listeners about confirmation, preparation, finish and cancel.
class RodiDelegatedMainRunnerDataSet : public MBDataSet<RodiDelegatedMainRunnerDataSet>,
                                       public RodiDelegatedMainRunnerDataSetAuthored,
                                       public platform::LifetimeToken {
  public:
    using ValidateEvent = platform::Event<const std::string&, const std::string&, platform::SceneObject*,
                                          RodiDelegateObject<bool>&>;
    using RunnerEvent = platform::Event<const DMREventArgs&>;

    RodiDelegatedMainRunnerDataSet() = default;
    RodiDelegatedMainRunnerDataSet(const RodiDelegatedMainRunnerDataSet& o)
        : MBDataSet(o), RodiDelegatedMainRunnerDataSetAuthored(o), LifetimeToken(o) {}

    // The type key's ID, or "Default" without one.
    std::string Type() const;
    RodiRunningMainListDataSet* RunningList() const { return _runningList.Data(); }
    RodiRunningMainDictionaryDataSet* RunningDictionary() const { return _runningDictionary.Data(); }

    // False when a validator vetoes, when a child of that main ID is already running (one error),
    // or while a `StartHold` is held.
    bool RequestStartMain(DMRRequestStartSendArgs args);
    // False when no child of that main ID runs; otherwise the child is cancelled under the request ID.
    bool RequestCancelMain(const std::string& requestID, const std::string& mainID);
    // A listed child that did not end on its cancel is released as cancelled, with one error, so
    // no caller waits on it for ever.
    void ReleaseUnended(const RunningMainRef& child, const std::string& requestID);

    // While one is held the runner starts no child: stopping every child then ends with none
    // running, even when a child's end would start another (a locomotion rule taking back freed
    // slots).
    class StartHold {
      public:
        explicit StartHold(RodiDelegatedMainRunnerDataSet* runner) : _runner(runner) {
            if (_runner) ++_runner->_startHolds;
        }
        ~StartHold() {
            if (_runner) --_runner->_startHolds;
        }
        StartHold(const StartHold&) = delete;
        StartHold& operator=(const StartHold&) = delete;

      private:
        RodiDelegatedMainRunnerDataSet* _runner;
    };

#ifndef NDEBUG
    // Inspector test operations of developer builds.
    bool TestStartPrefab();
    bool TestCancelPrefab();
#endif

    ValidateEvent& onValidateMainStart() { return _onValidateMainStart; }
    RunnerEvent& onMainFinish() { return _onMainFinish; }
    RunnerEvent& onMainCancelled() { return _onMainCancelled; }
    RunnerEvent& onMainCancelledOrFinished() { return _onMainCancelledOrFinished; }
    RunnerEvent& onStartMainConfirmed() { return _onStartMainConfirmed; }
    RunnerEvent& onDelegatePrepareInstanceDataBeforeStart() {
        return _onDelegatePrepareInstanceDataBeforeStart;
    }

    void OnRemoveData(IMainBehaviour* main) override;

  protected:
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    bool OnRequestStart(DMRRequestStartSendArgs args) { return RequestStartMain(std::move(args)); }
    bool OnRequestCancel(DMRRequestCancelSendArgs args) {
        return RequestCancelMain(args.RequestID, args.MainID);
    }
    void OnChildFinished(const MainUsedMainEventArgs& args) { End(args, false); }
    void OnChildCancelled(const MainUsedMainEventArgs& args) { End(args, true); }
    void End(const MainUsedMainEventArgs& args, bool cancelled);
    // Undoes the wiring of a child and takes it off both collections.
    void Release(IMainBehaviour* child);
    void Notify(const DMREventArgs& args, bool cancelled);

    // A start under way, from its validation to its listing, so a request for its main ID made
    // meanwhile finds it: another start is refused, a cancel is taken once the child is listed, and
    // a child that ended during its begin is not listed after. A start nested in another links to
    // the outer one.
    class Starting {
      public:
        Starting(RodiDelegatedMainRunnerDataSet& runner, const std::string& mainID)
            : MainID(mainID), _runner(runner), _outer(runner._starting) {
            runner._starting = this;
        }
        ~Starting() { Unlink(); }
        Starting(const Starting&) = delete;
        Starting& operator=(const Starting&) = delete;
        void Unlink() {
            if (_runner._starting == this) _runner._starting = _outer;
        }
        Starting* Outer() const { return _outer; }

        const std::string& MainID;
        IMainBehaviour* Child = nullptr;
        bool Ended = false;
        bool CancelAsked = false;
        std::string CancelRequestID;

      private:
        RodiDelegatedMainRunnerDataSet& _runner;
        Starting* _outer;
    };
    Starting* FindStarting(const std::string& mainID) const;

    RodiDelegateObject<bool> _newAbilityStartDelegateObj;
    Starting* _starting = nullptr;
    int _startHolds = 0;
    ValidateEvent _onValidateMainStart;
    RunnerEvent _onMainFinish;
    RunnerEvent _onMainCancelled;
    RunnerEvent _onMainCancelledOrFinished;
    RunnerEvent _onStartMainConfirmed;
    RunnerEvent _onDelegatePrepareInstanceDataBeforeStart;
};

// Cancels the list's first child under the request ID until the list is empty, the runner
// starting nothing meanwhile; a child still listed after its cancel is released by its runner
// with one error.
void CancelRunningMains(RodiRunningMainListDataSet& list, const std::string& requestID);

}  // namespace varnel
