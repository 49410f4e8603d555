#include "framework/character/RodiGeneralAbilityDataSet.h"

#include "platform/core/Log.h"

namespace varnel {

void RodiGeneralAbilityDataSet::CheckoutAbilityFinished() {
    if (_isAbilityFinished)
        platform::Log::Error("This ability already called as finished. There is logical error!");
    _isAbilityFinished = true;
    _onAbilityFinished.Raise(Main());
    _onAbilityCancelledOrFinished.Raise(Main());
}

}  // namespace varnel
