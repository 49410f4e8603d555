#include "game/agents/QVPlayerDataSet.h"

#include "framework/character/RodiLivingDataSet.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"

namespace qv {

void QVPlayerDataSet::SetHostMain(varnel::IMainBehaviour* host) {
    varnel::IMainBehaviour* old = _hostMain.Get();
    _hostMain = host;
    if (old == host) return;
    _hostWatch.Watch(platform::InterfaceCast<varnel::MainBehaviour>(host),
                     varnel::MainDestroyWatch::Callback::Bind<&QVPlayerDataSet::OnHostDestroyed>(*this));
    const std::string cannot = CannotBeKilledWillinglyTag();
    Store(_hostCanBeKilledWillingly, host && !host->Tags().contains(cannot),
          _onHostCanBeKilledWillinglyChanged);
    _onMainHostChanged.Raise(Main(), old, host);
}

void QVPlayerDataSet::OnHostDestroyed(varnel::IMainBehaviour& host) {
    if (HostMain() == &host) SetHostMain(nullptr);
}

void QVPlayerDataSet::OnRemoveData(varnel::IMainBehaviour* main) {
    MBDataSet::OnRemoveData(main);
    _hostWatch.Stop();
}

void QVPlayerDataSet::KillHostIfExists() {
    varnel::IMainBehaviour* host = HostMain();
    if (!host) return;
    _onBeforeKillHostWillingly.Raise(Main());
    if (auto* living = host->TryGetDataSet<varnel::RodiLivingDataSet>()) living->ShouldDieTrigger = true;
    // The host is no longer occupied.
    if (auto* main = dynamic_cast<varnel::MainBehaviour*>(host)) main->ModifyFlagTag("Occupied", false);
    if (AudioSource) AudioSource->PlayOneShot(KillHostSound.Get(), 0.4f);
    SetHostMain(nullptr);
}

}  // namespace qv
