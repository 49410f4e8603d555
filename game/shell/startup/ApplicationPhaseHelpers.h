/*
 * Declares components that act in the application's phases, and a state that listens for review
 * attempts. Each keeps its authored references in a separate base struct, and its copy constructor
 * passes on just the cloneable base and that struct. Whatever a class declares itself, such as
 * flags and counters, therefore starts from its default value in a copy. A new authored field
 * belongs in the struct, where copying picks it up by itself.
 */
#pragma once

#include <vector>

#include "framework/events/EventDelegation.h"
#include "framework/events/EventDelegationContainer.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"

namespace qv {

// Two independent lists: the first runs in the first-launch callback, the second at each prepare
// callback. A state placed in both runs in both.
struct ApplicationOperationsHandlerAuthored {
    std::vector<platform::Ref<varnel::MonoStateComponent>> _firstTimeRun;
    std::vector<platform::Ref<varnel::MonoStateComponent>> _applicationPrepare;
};

// Runs authored states at the first launch and at every prepare, each entered and left at once.
class ApplicationOperationsHandler
    : public platform::Cloneable<ApplicationOperationsHandler, varnel::VizizozApplicationBehaviour>,
      public ApplicationOperationsHandlerAuthored {
  public:
    ApplicationOperationsHandler() = default;
    ApplicationOperationsHandler(const ApplicationOperationsHandler& o)
        : Cloneable(o), ApplicationOperationsHandlerAuthored(o) {}

    void OnApplicationFirstTimeRun() override;
    void OnApplicationPrepare(bool wasPrepared) override;
};

struct StateSABAuthored {
    // May be left empty; prepare then enters nothing.
    platform::Ref<varnel::MonoStateComponent> _monoState;
};

// Enters one state at prepare and leaves it running.
class StateSAB : public platform::Cloneable<StateSAB, varnel::VizizozApplicationBehaviour>,
                 public StateSABAuthored {
  public:
    StateSAB() = default;
    StateSAB(const StateSAB& o) : Cloneable(o), StateSABAuthored(o) {}
    void OnApplicationPrepare(bool wasPrepared) override;
};

// The container is optional. Without it the flags are still watched and the answer cached, but no
// phase is held back.
struct WaitForBooleansDelegateAuthored {
    std::vector<varnel::VarField<varnel::boolCVK, bool>> _variableFields;
    platform::Ref<varnel::EventDelegationContainer> _applicationPrepare;
};

// Holds the application's prepare phase until every listed flag is true.
class WaitForBooleansDelegate
    : public platform::Cloneable<WaitForBooleansDelegate, varnel::VizizozApplicationBehaviour>,
      public WaitForBooleansDelegateAuthored,
      public varnel::IEventDelegator {
  public:
    WaitForBooleansDelegate() = default;
    // _allTrue and _registered are not copied, so a copy begins unregistered and has to go through
    // its own injection before it watches flags or takes part in the delegation.
    WaitForBooleansDelegate(const WaitForBooleansDelegate& o)
        : Cloneable(o), WaitForBooleansDelegateAuthored(o) {}

    void OnApplicationInjected(bool wasInjected) override;
    void OnChange(const bool& value);
    void OnDelegationBegin() override;
    void OnDelegationCompleted() override;
    // Cancelling changes nothing here: the flag callbacks stay connected and the registration mark
    // stays set until completion or destruction deals with them.
    void OnDelegationCancelled() override {}
    bool AllTrue() const { return _allTrue; }

  protected:
    void OnValidDestroy() override;

  private:
    bool Recompute();
    // Used for log lines only; the name is empty when no container is set.
    std::string DelegationName() const {
        return _applicationPrepare ? _applicationPrepare->Name() : std::string();
    }
    using Callback = varnel::VarField<varnel::boolCVK, bool>::ValueCallback;
    // Adding and removing both build the callback here, so each removal names the same method and
    // object as the matching addition.
    Callback Change() { return Callback::Bind<&WaitForBooleansDelegate::OnChange>(*this); }

    // The answer from the latest Recompute; false until injection has run.
    bool _allTrue = false;
    // Set only when injection found a false flag and a container to register with. It guards both
    // the updates sent during delegation and the unregistering at destruction.
    bool _registered = false;
};

struct AskForReviewSABAuthored {
    // Fetched at prepare by both platform classes, so neither handler should be called before that
    // phase.
    varnel::VarField<varnel::boolCVK, bool> _isAskedForReview;
    platform::Ref<varnel::EventSignalContainer> _askForReviewEvent;
};

// The store-review request on one platform; the platform steps are empty, so it asks nothing.
class AndroidAskForReviewSAB
    : public platform::Cloneable<AndroidAskForReviewSAB, varnel::VizizozApplicationBehaviour>,
      public AskForReviewSABAuthored {
  public:
    AndroidAskForReviewSAB() = default;
    AndroidAskForReviewSAB(const AndroidAskForReviewSAB& o) : Cloneable(o), AskForReviewSABAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnRequestAskForReview();

  protected:
    void OnValidDestroy() override;

  private:
    platform::Routine ReviewRoutine();
};

// The other platform's request: it reads the flag and hears no event.
class IOSAskForReviewSAB
    : public platform::Cloneable<IOSAskForReviewSAB, varnel::VizizozApplicationBehaviour>,
      public AskForReviewSABAuthored {
  public:
    IOSAskForReviewSAB() = default;
    IOSAskForReviewSAB(const IOSAskForReviewSAB& o) : Cloneable(o), AskForReviewSABAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    // Reads the flag and drops the result, so calling this has no visible effect.
    void OnRequestAskForReview() { (void)_isAskedForReview.Value(); }
};

// With no event the state hears nothing. With either the blackboard key or the level-count key
// missing, an attempt ends before level is touched.
struct TryAskForReviewStateAuthored {
    platform::Ref<varnel::EventSignalContainer> _tryAskForReviewEvent;
    platform::Ref<varnel::BlackboardKey> ProgressionBlackboardKey;
    platform::Ref<varnel::intCVK> LevelCountCVK;
};

// Asks for a review once, when the level count reads exactly 3.
class TryAskForReviewState
    : public platform::Cloneable<TryAskForReviewState, varnel::InitializedMonoStateComponent>,
      public TryAskForReviewStateAuthored {
  public:
    TryAskForReviewState() = default;
    TryAskForReviewState(const TryAskForReviewState& o) : Cloneable(o), TryAskForReviewStateAuthored(o) {}

    // Bound to the event only while the state is entered, but public, so it can also be called
    // directly with the same checks.
    void TryAskForReview();

    // The count read at the latest attempt, kept where other code can look at it; 0 also stands
    // for a variable that was not found.
    int level = 0;
    // Stays true once set and is not reset on entry or exit, so leaving and re-entering the state
    // does not allow a second request. It belongs to this instance: a copy starts with false.
    bool requested = false;

  protected:
    void OnInitialize(varnel::IScriptableObjectPool*) override {}
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
};

}  // namespace qv
