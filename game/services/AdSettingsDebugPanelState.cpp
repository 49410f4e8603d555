/*
 * Passes two debug-page actions on as signals: an interstitial request and a banner refresh, each
 * doing nothing when its signal is unset.
 */
#include "game/services/AdSettingsDebugPanelState.h"

namespace qv {

void DPDebugAdSettings::ShowInterstitialLogical() {
    if (varnel::AdRequestSignalContainer* signal = InterstitialSignal.Get())
        signal->Raise(varnel::AdRequestArgs{false, {}, kPlacement, {}, nullptr});
}

void DPDebugAdSettings::RefreshBanner() {
    if (varnel::EventSignalContainer* signal = RefreshBannerSignal.Get()) signal->Raise();
}

}  // namespace qv
