#pragma once

#include "framework/events/NamedEventSignals.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace varnel {

struct RodiLivingDataSetAuthored {
    platform::Ref<GenericKey> _livingTag;
    platform::Ref<MBEventSignalContainer> _globalDeadEvent;
};

// Whether a character is alive or dead, with the one-shot requests to die and to revive that its
// living machine consumes.
class RodiLivingDataSet : public MBDataSet<RodiLivingDataSet>, public RodiLivingDataSetAuthored {
  public:
    using FlagEvent = platform::Event<IMainBehaviour*, bool, bool>;

    RodiLivingDataSet() = default;
    RodiLivingDataSet(const RodiLivingDataSet& o) : MBDataSet(o), RodiLivingDataSetAuthored(o) {}

    bool IsDead() const { return _isDead; }
    // onIsDied follows every store of true, also a repeated one.
    void SetIsDead(bool value);
    bool IsAlive() const { return !_isDead && !ShouldDieTrigger && !ShouldReviveTrigger; }
    MBEventSignalContainer* GlobalDeadEvent() const { return _globalDeadEvent.Get(); }

    FlagEvent& onIsDeadChanged() { return _onIsDeadChanged; }
    platform::Event<>& onIsDied() { return _onIsDied; }

    bool ShouldDieTrigger = false;
    bool ShouldReviveTrigger = false;

  protected:
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    bool _isDead = false;
    FlagEvent _onIsDeadChanged;
    platform::Event<> _onIsDied;
};

}  // namespace varnel
