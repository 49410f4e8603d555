#pragma once

#include <string>
#include <vector>

#include "framework/foundation/collections/UniqueList.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/MainDestroyWatch.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/variables/GenericKey.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace qv {

struct QVPlayerDataSetAuthored {
    platform::Ref<varnel::GenericKey> _cannotBeKilledWillinglyTag;
    platform::Ref<varnel::GenericKey> _tagAddedToHostOnOccupy;
    platform::Ref<varnel::GenericKey> _groupBossKillerTag;
    float AbilitySelectDelay = 0.0f;
    std::vector<platform::Ref<platform::Transform>> _allyingTransformList;
    platform::Ref<platform::ParticleSystem> BlobParticle;
    platform::Ref<platform::Template> ExhaleFX;
    varnel::Timer _exhaleTimer{10.0f};
    platform::Ref<platform::AudioSource> AudioSource;
    platform::Ref<platform::AudioClip> KillHostSound;
    bool _canUseAbilitiesInsideHost = false;
};

// The player creature's possession: the host it occupies, its followers, and the flags the level
// flow and the kill-host rules read and write.
class QVPlayerDataSet : public varnel::MBDataSet<QVPlayerDataSet>,
                        public QVPlayerDataSetAuthored,
                        public platform::LifetimeToken {
  public:
    using HostEvent =
        platform::Event<varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour*>;
    using FlagEvent = platform::Event<varnel::IMainBehaviour*, bool, bool>;
    using PlayerEvent = platform::Event<varnel::IMainBehaviour*>;
    using MainList = varnel::UniqueList<varnel::IMainBehaviour*>;

    QVPlayerDataSet() = default;
    QVPlayerDataSet(const QVPlayerDataSet& o) : MBDataSet(o), QVPlayerDataSetAuthored(o), LifetimeToken(o) {}

    varnel::IMainBehaviour* HostMain() const { return _hostMain.Get(); }
    // The possession hand-off: subscribers see the new host already in place. Asked for during a
    // kill, it is taken when the kill is done.
    void SetHostMain(varnel::IMainBehaviour* host);
    bool InsideHost() const { return HostMain() != nullptr; }
    bool HostCanBeKilledWillingly() const { return _hostCanBeKilledWillingly; }
    bool AutoKillHostTimerEnabled() const { return _autoKillHostTimerEnabled; }
    void SetAutoKillHostTimerEnabled(bool value) {
        Store(_autoKillHostTimerEnabled, value, _onAutoKillHostTimerEnabledChanged);
    }
    bool CanUseAbilitiesInsideHost() const { return _canUseAbilitiesInsideHost; }
    void SetCanUseAbilitiesInsideHost(bool value) {
        Store(_canUseAbilitiesInsideHost, value, _onCanUseAbilitiesInsideHostChanged);
    }
    std::string CannotBeKilledWillinglyTag() const { return IdOf(_cannotBeKilledWillinglyTag); }
    std::string TagAddedToHostOnOccupy() const { return IdOf(_tagAddedToHostOnOccupy); }
    varnel::GenericKey* GroupBossKillerTag() const { return _groupBossKillerTag.Get(); }
    MainList& MindControlledList() { return _mindControlledList; }
    const std::vector<platform::Ref<platform::Transform>>& AllyingTransformList() const {
        return _allyingTransformList;
    }
    varnel::Timer& ExhaleTimer() { return _exhaleTimer; }

    // Kills and leaves the host; nothing without one, and nothing more while a kill is under way.
    void KillHostIfExists();
    void NotifyInsideHost() { _onInsideHost.Raise(Main()); }

    HostEvent& onMainHostChanged() { return _onMainHostChanged; }
    PlayerEvent& onInsideHost() { return _onInsideHost; }
    FlagEvent& onHostCanBeKilledWillinglyChanged() { return _onHostCanBeKilledWillinglyChanged; }
    FlagEvent& onAutoKillHostTimerEnabledChanged() { return _onAutoKillHostTimerEnabledChanged; }
    FlagEvent& onCanUseAbilitiesInsideHostChanged() { return _onCanUseAbilitiesInsideHostChanged; }
    PlayerEvent& onBeforeKillHostWillingly() { return _onBeforeKillHostWillingly; }

    // The player is going away: its host is watched no longer.
    void OnRemoveData(varnel::IMainBehaviour* main) override;

  private:
    void HandOff(varnel::IMainBehaviour* host);
    // A host destroyed outright is left as any other: the hand-off runs while it is still whole.
    void OnHostDestroyed(varnel::IMainBehaviour& host);

    void Store(bool& field, bool value, FlagEvent& changed) {
        const bool old = field;
        field = value;
        if (old != value) changed.Raise(Main(), old, value);
    }
    static std::string IdOf(const platform::Ref<varnel::GenericKey>& key) {
        return key ? key->ID() : std::string();
    }

    bool _autoKillHostTimerEnabled = false;
    // Weak, and watched: a host destroyed outright is left before its handle reads none.
    platform::InterfaceRef<varnel::IMainBehaviour> _hostMain;
    varnel::MainDestroyWatch _hostWatch;
    bool _killingHost = false;
    // The host asked for while a kill was under way, the last ask standing.
    bool _hostAskedDuringKill = false;
    platform::InterfaceRef<varnel::IMainBehaviour> _hostAfterKill;
    MainList _mindControlledList;
    bool _hostCanBeKilledWillingly = false;
    FlagEvent _onAutoKillHostTimerEnabledChanged;
    HostEvent _onMainHostChanged;
    FlagEvent _onHostCanBeKilledWillinglyChanged;
    FlagEvent _onCanUseAbilitiesInsideHostChanged;
    PlayerEvent _onBeforeKillHostWillingly;
    PlayerEvent _onInsideHost;
};

}  // namespace qv
