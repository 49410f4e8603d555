/*
 * Keeps a style index and three state slots, each with a getter, a setter and an event that
 * carries the owner, the old and the new value. The authored base holds what a copy takes over,
 * while the lookup, the slots and the events are runtime state of the single instance. Index and
 * slots are independent: writing the index stores it and raises its event but leaves the slots as
 * they are.
 */
#pragma once

#include <unordered_map>
#include <vector>

#include "framework/mains/datasets/MBDataSet.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Template.h"

namespace qv {

// One style of an agent: its index and the template carrying its equipment style.
struct LocomotionSetup {
    // The key in the lookup. With setups numbered 0, 1, 1 the lookup ends up with two entries, and
    // the second 1 is ignored.
    int IDIndex = 0;
    platform::Ref<platform::Template> StylePrefab;
};

// Kept apart from the runtime members so that the copy constructor can take over these fields as a
// whole.
struct AgentLocomotionStyleUsageDataAuthored {
    std::vector<LocomotionSetup> _locomotionSetups;
    int _currentLocomotionIndex = 0;
};

// Which locomotion or interaction style an agent uses and the three slot states the style
// publishes; installed under "LocomotionStyle" and "InteractionStyle".
class AgentLocomotionStyleUsageData : public varnel::MBDataSet<AgentLocomotionStyleUsageData>,
                                      public AgentLocomotionStyleUsageDataAuthored {
  public:
    using IndexEvent = platform::Event<varnel::IMainBehaviour*, int, int>;
    using StateEvent =
        platform::Event<varnel::IMainBehaviour*, varnel::MonoStateComponent*, varnel::MonoStateComponent*>;

    AgentLocomotionStyleUsageData() = default;
    // The members declared in this class are left out of the copy: Locomotions() is empty until
    // the copy is initialized, the slots are empty and listeners are not carried over.
    AgentLocomotionStyleUsageData(const AgentLocomotionStyleUsageData& o)
        : MBDataSet(o), AgentLocomotionStyleUsageDataAuthored(o) {}

    // Holds copies of the setups made at initialization, so a later edit of _locomotionSetups does
    // not show here.
    const std::unordered_map<int, LocomotionSetup>& Locomotions() const { return _locomotions; }

    int CurrentLocomotionIndex() const { return _currentLocomotionIndex; }
    // Takes any index, even one without an entry in Locomotions(), so a reader must be ready for a
    // lookup that finds nothing.
    void SetCurrentLocomotionIndex(int index);
    IndexEvent& onCurrentLocomotionIndexChanged() { return _onCurrentLocomotionIndexChanged; }

    varnel::MonoStateComponent* CurrentBaseBodyGroundedState() const {
        return _currentBaseBodyGroundedState.Get();
    }
    // Null empties the slot, and the event then carries null as the new state. Writing the state
    // already held raises nothing.
    void SetCurrentBaseBodyGroundedState(varnel::MonoStateComponent* state) {
        Publish(_currentBaseBodyGroundedState, state, _onCurrentBaseBodyGroundedStateChanged);
    }
    StateEvent& onCurrentBaseBodyGroundedStateChanged() { return _onCurrentBaseBodyGroundedStateChanged; }

    varnel::MonoStateComponent* CurrentUpperBodyGroundedState() const {
        return _currentUpperBodyGroundedState.Get();
    }
    void SetCurrentUpperBodyGroundedState(varnel::MonoStateComponent* state) {
        Publish(_currentUpperBodyGroundedState, state, _onCurrentUpperBodyGroundedStateChanged);
    }
    StateEvent& onCurrentUpperBodyGroundedStateChanged() { return _onCurrentUpperBodyGroundedStateChanged; }

    varnel::MonoStateComponent* CurrentEquipmentState() const { return _currentEquipmentState.Get(); }
    void SetCurrentEquipmentState(varnel::MonoStateComponent* state) {
        Publish(_currentEquipmentState, state, _onCurrentEquipmentStateChanged);
    }
    StateEvent& onCurrentEquipmentStateChanged() { return _onCurrentEquipmentStateChanged; }

  protected:
    void OnInitializeData(varnel::IMainBehaviour* main) override;

  private:
    // A destroyed state counts as missing, so two missing states are equal.
    void Publish(platform::Ref<varnel::MonoStateComponent>& slot, varnel::MonoStateComponent* state,
                 StateEvent& changed);

    std::unordered_map<int, LocomotionSetup> _locomotions;
    IndexEvent _onCurrentLocomotionIndexChanged;
    platform::Ref<varnel::MonoStateComponent> _currentBaseBodyGroundedState;
    StateEvent _onCurrentBaseBodyGroundedStateChanged;
    platform::Ref<varnel::MonoStateComponent> _currentUpperBodyGroundedState;
    StateEvent _onCurrentUpperBodyGroundedStateChanged;
    platform::Ref<varnel::MonoStateComponent> _currentEquipmentState;
    StateEvent _onCurrentEquipmentStateChanged;
};

}  // namespace qv
