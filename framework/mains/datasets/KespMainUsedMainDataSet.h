#pragma once

#include <string>

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Subscription.h"

namespace varnel {

class GOPoolMember;

// What the used main's finish and cancel events carry.
struct MainUsedMainEventArgs {
    std::string EventID;
    // The used main.
    IMainBehaviour* Instance = nullptr;
    // The template the used main was made from (its pool member's prefab ID); empty without one.
    std::string MainID;
};

struct MainUsedMainRequestArgs {
    std::string RequestID;
};

struct KespMainUsedMainDataSetAuthored {
    bool _stopOnFinish = false;
};

// Marks a main as used (started) by a user main, and reports when the used main finishes or is
// cancelled. Finishing and cancelling are not guarded: each call raises its events again.
class KespMainUsedMainDataSet : public MBDataSet<>, public KespMainUsedMainDataSetAuthored {
  public:
    using UsedMainEvent = platform::Event<const MainUsedMainEventArgs&>;
    using RequestEvent = platform::Event<const MainUsedMainRequestArgs&>;

    KespMainUsedMainDataSet() = default;
    KespMainUsedMainDataSet(const KespMainUsedMainDataSet& o)
        : MBDataSet<>(o), KespMainUsedMainDataSetAuthored(o) {}

    // None for a main nobody uses.
    IMainBehaviour* User() const { return _user.Get(); }
    void SetUser(IMainBehaviour* user) { _user = user; }
    // Cleared by every begin of the main.
    bool IsFinishedOrCancelled() const { return _isFinishedOrCancelled; }

    // onMainFinished, then onMainCancelOrFinish; then the main stops when _stopOnFinish is set.
    void CheckoutMainFinished(const std::string& eventID);
    // onMainCancelled, then onMainCancelOrFinish; then the main stops when _stopOnFinish is set.
    void CheckoutMainCancelled(const std::string& eventID);
    // requestCancel for the used main's own code, then the cancellation under the request ID.
    void ForceCancelMain(const std::string& requestID);

    UsedMainEvent& onMainFinished() { return _onMainFinished; }
    UsedMainEvent& onMainCancelled() { return _onMainCancelled; }
    UsedMainEvent& onMainCancelOrFinish() { return _onMainCancelOrFinish; }
    RequestEvent& requestCancel() { return _requestCancel; }

    void OnRemoveData(IMainBehaviour* main) override;

  protected:
    // Takes the main's pool member and listens to its begins.
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    void OnMainBegin(IMainBehaviour&) { _isFinishedOrCancelled = false; }
    void Checkout(UsedMainEvent& first, const std::string& eventID);

    platform::InterfaceRef<IMainBehaviour> _user;
    platform::Ref<GOPoolMember> _poolMember;
    bool _isFinishedOrCancelled = false;
    platform::Subscription _mainBegin;
    UsedMainEvent _onMainFinished;
    UsedMainEvent _onMainCancelled;
    UsedMainEvent _onMainCancelOrFinish;
    RequestEvent _requestCancel;
};

}  // namespace varnel
