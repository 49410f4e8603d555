#include "game/agents/QVPlayerDataSet.h"

#include "framework/character/RodiLivingDataSet.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Scopes.h"

namespace qv {

namespace {

// A host carries "Occupied" only while the player is inside it.
void Unoccupy(varnel::IMainBehaviour* host) {
    if (auto* main = dynamic_cast<varnel::MainBehaviour*>(host)) main->ModifyFlagTag("Occupied", false);
}

}  // namespace

void QVPlayerDataSet::SetHostMain(varnel::IMainBehaviour* host) {
    // A host taken while a kill is under way is taken once the kill is done, so every listener of
    // the kill still sees the host being killed.
    if (_killingHost) {
        _hostAfterKill = host;
        _hostAskedDuringKill = true;
        return;
    }
    HandOff(host);
}

void QVPlayerDataSet::HandOff(varnel::IMainBehaviour* host) {
    // A listener of the flag may destroy the player and this data set with it: the scope keeps them
    // until the hand-off is told.
    platform::detail::EngineScope scope;
    varnel::IMainBehaviour* old = _hostMain.Get();
    _hostMain = host;
    if (old == host) return;
    // Taking another host leaves the old one before anyone hears of it; a release to none is a
    // kill, which unoccupies the host itself, or a prop's, which clears its own tag.
    if (old && host) Unoccupy(old);
    _hostWatch.Watch(platform::InterfaceCast<varnel::MainBehaviour>(host),
                     varnel::MainDestroyWatch::Callback::Bind<&QVPlayerDataSet::OnHostDestroyed>(*this));
    const std::string cannot = CannotBeKilledWillinglyTag();
    Store(_hostCanBeKilledWillingly, host && !host->Tags().contains(cannot),
          _onHostCanBeKilledWillinglyChanged);
    _onMainHostChanged.Raise(Main(), old, host);
}

void QVPlayerDataSet::OnHostDestroyed(varnel::IMainBehaviour& host) {
    // Left at once, even during a kill: the hand-off runs while the host is still whole.
    if (HostMain() == &host) HandOff(nullptr);
}

void QVPlayerDataSet::OnRemoveData(varnel::IMainBehaviour* main) {
    MBDataSet::OnRemoveData(main);
    _hostWatch.Stop();
}

void QVPlayerDataSet::KillHostIfExists() {
    // A kill asked for while one is under way adds nothing to it: one death, one sound.
    if (_killingHost) return;
    const platform::InterfaceRef<varnel::IMainBehaviour> host(HostMain());
    if (!host) return;
    // A listener of the kill may destroy the player and this data set with it.
    platform::detail::EngineScope scope;
    {
        platform::FlagScope killing(_killingHost);
        _hostAskedDuringKill = false;
        _onBeforeKillHostWillingly.Raise(Main());
        // A host destroyed during the raise has been left already.
        if (varnel::IMainBehaviour* killed = host.Get(); killed && killed == HostMain()) {
            if (auto* living = killed->TryGetDataSet<varnel::RodiLivingDataSet>())
                living->ShouldDieTrigger = true;
            Unoccupy(killed);
            if (AudioSource) AudioSource->PlayOneShot(KillHostSound.Get(), 0.4f);
        }
    }
    varnel::IMainBehaviour* next = _hostAskedDuringKill ? _hostAfterKill.Get() : nullptr;
    _hostAfterKill = nullptr;
    HandOff(next);
}

}  // namespace qv
