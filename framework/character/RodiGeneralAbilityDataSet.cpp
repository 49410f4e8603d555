#include "framework/character/RodiGeneralAbilityDataSet.h"

#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"

namespace varnel {

void RodiGeneralAbilityDataSet::CheckoutAbilityFinished() {
    // A listener of the first report may destroy the ability main and this data set with it.
    platform::detail::EngineScope scope;
    if (_isAbilityFinished)
        platform::Log::Error("This ability already called as finished. There is logical error!");
    _isAbilityFinished = true;
    _onAbilityFinished.Raise(Main());
    _onAbilityCancelledOrFinished.Raise(Main());
}

void RodiGeneralAbilityDataSet::InvokeAbilityCancelled() {
    platform::detail::EngineScope scope;
    _onAbilityCancelled.Raise(Main());
    _onAbilityCancelledOrFinished.Raise(Main());
}

}  // namespace varnel
