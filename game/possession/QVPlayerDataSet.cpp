/*
 * Changes which main the player occupies and tells listeners, and kills the current host at the
 * player's wish. The kill ends in SetHostMain, so both ways of leaving a host raise the same
 * change event.
 */
#include "game/possession/QVPlayerDataSet.h"

#include "framework/character/RodiLivingDataSet.h"
#include "framework/mains/MainBehaviour.h"

namespace qv {

void QVPlayerDataSet::SetHostMain(varnel::IMainBehaviour* host) {
    varnel::IMainBehaviour* old = _hostMain.Get();
    _hostMain = host;
    if (old == host) return;
    const std::string cannot = CannotBeKilledWillinglyTag();
    // Without a host the value is false. It is stored before the host change is raised.
    Store(_hostCanBeKilledWillingly, host && !host->Tags().contains(cannot),
          _onHostCanBeKilledWillinglyChanged);
    _onMainHostChanged.Raise(Main(), old, host);
}

void QVPlayerDataSet::KillHostIfExists() {
    varnel::IMainBehaviour* host = HostMain();
    if (!host) return;
    // Raised while the host is still set, so listeners can read it.
    _onBeforeKillHostWillingly.Raise(Main());
    if (auto* living = host->TryGetDataSet<varnel::RodiLivingDataSet>()) living->ShouldDieTrigger = true;
    // The host is no longer occupied.
    if (auto* main = dynamic_cast<varnel::MainBehaviour*>(host)) main->ModifyFlagTag("Occupied", false);
    if (AudioSource) AudioSource->PlayOneShot(KillHostSound.Get(), 0.4f);
    SetHostMain(nullptr);
}

}  // namespace qv
