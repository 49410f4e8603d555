#pragma once

#include "framework/events/NamedEventSignals.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

struct RodiLivingDataSetAuthored {
    // The state that decides when the character should die.
    platform::Ref<MonoStateComponent> _dyingCheck;
    platform::Ref<GenericKey> _livingTag;
    // The dying style the dying state starts.
    platform::Ref<platform::SceneObject> _dyingStylePrefab;
    platform::Ref<MBEventSignalContainer> _globalDeadEvent;
};

// Whether a character is alive or dead, with the one-shot requests to die and to revive that its
// living machine consumes.
class RodiLivingDataSet : public MBDataSet<RodiLivingDataSet>, public RodiLivingDataSetAuthored {
  public:
    using FlagEvent = platform::Event<IMainBehaviour*, bool, bool>;
    using StateEvent = platform::Event<IMainBehaviour*, MonoStateComponent*, MonoStateComponent*>;
    using PrefabEvent = platform::Event<IMainBehaviour*, platform::SceneObject*, platform::SceneObject*>;

    RodiLivingDataSet() = default;
    RodiLivingDataSet(const RodiLivingDataSet& o) : MBDataSet(o), RodiLivingDataSetAuthored(o) {}

    MonoStateComponent* DyingCheck() const { return _dyingCheck.Get(); }
    // A new check is initialised with the main's state-object pool when it needs it.
    void SetDyingCheck(MonoStateComponent* check);
    platform::SceneObject* DyingStylePrefab() const { return _dyingStylePrefab.Get(); }
    void SetDyingStylePrefab(platform::SceneObject* prefab);
    bool IsDead() const { return _isDead; }
    // onIsDied follows every store of true, also a repeated one.
    void SetIsDead(bool value);
    bool IsAlive() const { return !_isDead && !ShouldDieTrigger && !ShouldReviveTrigger; }
    MBEventSignalContainer* GlobalDeadEvent() const { return _globalDeadEvent.Get(); }

    StateEvent& onDyingCheckChanged() { return _onDyingCheckChanged; }
    PrefabEvent& onDyingStylePrefabChanged() { return _onDyingStylePrefabChanged; }
    FlagEvent& onIsDeadChanged() { return _onIsDeadChanged; }
    platform::Event<>& onIsDied() { return _onIsDied; }

    bool ShouldDieTrigger = false;
    bool ShouldReviveTrigger = false;

  protected:
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    StateEvent _onDyingCheckChanged;
    PrefabEvent _onDyingStylePrefabChanged;
    bool _isDead = false;
    FlagEvent _onIsDeadChanged;
    platform::Event<> _onIsDied;
};

}  // namespace varnel
