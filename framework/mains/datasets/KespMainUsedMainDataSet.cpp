#include "framework/mains/datasets/KespMainUsedMainDataSet.h"

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Lifetime.h"

namespace varnel {

void KespMainUsedMainDataSet::OnInitializeData(IMainBehaviour* main) {
    if (!main) return;
    _poolMember = main->GetComponent<GOPoolMember>();
    if (auto* behaviour = platform::InterfaceCast<MainBehaviour>(main))
        _mainBegin =
            platform::Subscribe<&KespMainUsedMainDataSet::OnMainBegin>(behaviour->onMainBegin(), *this);
}

void KespMainUsedMainDataSet::OnRemoveData(IMainBehaviour* main) {
    MBDataSet<>::OnRemoveData(main);
    _mainBegin.Reset();
}

void KespMainUsedMainDataSet::Checkout(UsedMainEvent& first, const std::string& eventID) {
    // A listener may destroy the main and this data set with it: the scope keeps them until the
    // checkout is told, and a main gone meanwhile is not stopped.
    platform::detail::EngineScope scope;
    _isFinishedOrCancelled = true;
    GOPoolMember* member = _poolMember.Get();
    const MainUsedMainEventArgs args{eventID, Main(), member ? member->PrefabID() : std::string()};
    const platform::InterfaceRef<IMainBehaviour> alive(Main());
    first(args);
    _onMainCancelOrFinish(args);
    if (_stopOnFinish && alive) {
        if (auto* behaviour = platform::InterfaceCast<MainBehaviour>(Main())) behaviour->StopIfNot();
    }
}

void KespMainUsedMainDataSet::CheckoutMainFinished(const std::string& eventID) {
    Checkout(_onMainFinished, eventID);
}

void KespMainUsedMainDataSet::CheckoutMainCancelled(const std::string& eventID) {
    Checkout(_onMainCancelled, eventID);
}

void KespMainUsedMainDataSet::ForceCancelMain(const std::string& requestID) {
    // The request's listener may destroy the main before the cancel is checked out.
    platform::detail::EngineScope scope;
    _requestCancel(MainUsedMainRequestArgs{requestID});
    CheckoutMainCancelled(requestID);
}

}  // namespace varnel
