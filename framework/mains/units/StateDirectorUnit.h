#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/foundation/engine/ICastableInterface.h"
#include "framework/mains/units/Unit.h"
#include "framework/states/HeldRequest.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class MonoStateComponent;

// Something that runs one named group of states at a time.
class IStateDirector : public virtual ICastableInterface {
  public:
    PLATFORM_INTERFACE(IStateDirector, ICastableInterface);
    virtual void SetStateGroup(GenericKey* key) = 0;
};

class IStateDirectorUnit : public virtual IUnit, public virtual IStateDirector {
  public:
    PLATFORM_INTERFACE(IStateDirectorUnit, IUnit, IStateDirector);
};

// One authored group: the states that run while its key is the current one.
struct StateKeySetup {
    platform::Ref<GenericKey> Key;
    std::vector<platform::Ref<MonoStateComponent>> RunningStates;
};

// What an author sets on a state-director unit.
struct StateDirectorUnitAuthored {
    platform::Ref<GenericKey> _initialBeginKey;
    // Read once at initialisation and dropped; the groups are kept by key from then on.
    std::vector<StateKeySetup> _stateSetup;
    // Entered and left at once at initialisation; may be none.
    platform::Ref<MonoStateComponent> _initializeState;
};

// A unit with named groups of states, one group running at a time. Switching groups leaves the
// states of the old group that the new one lacks before it enters the new ones; states in both
// keep running. Stopping the unit leaves the current group running.
class StateDirectorUnit : public platform::Cloneable<StateDirectorUnit, Unit>,
                          public StateDirectorUnitAuthored,
                          public virtual IStateDirectorUnit {
  public:
    StateDirectorUnit() = default;
    StateDirectorUnit(const StateDirectorUnit& other) : Cloneable(other), StateDirectorUnitAuthored(other) {}

    GenericKey* InitialBeginKey() const { return _initialBeginKey.Get(); }
    void SetInitialBeginKey(GenericKey* key) { _initialBeginKey = key; }
    GenericKey* CurrentKey() const { return _currentKey.Get(); }

    // On a stopped unit the key becomes the begin key and the unit begins with it.
    void SetStateGroup(GenericKey* key) override;

    // A copy's states point into the copy.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitialize() override;
    void OnBegin() override;

  private:
    using Group = std::vector<platform::Ref<MonoStateComponent>>;
    // A key without a group is a configuration error (KeyNotFoundError).
    const Group& GroupOf(const GenericKey* key) const;
    // Leaves what the key's group lacks, then enters what it adds; a group asked meanwhile follows.
    void SwitchTo(GenericKey* key);
    void TakeAsked();

    std::unordered_map<const GenericKey*, Group> _monoStateDictionary;
    std::unordered_set<const MonoStateComponent*> _runningStateSet;
    std::unordered_set<const MonoStateComponent*> _nextStateSet;
    platform::Ref<GenericKey> _currentKey;
    // A switch or begin is entering or leaving states; the group asked meanwhile.
    bool _switching = false;
    HeldRequest<platform::Ref<GenericKey>> _asked;
};

}  // namespace varnel
