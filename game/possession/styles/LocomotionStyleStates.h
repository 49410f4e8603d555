/*
 * Declares the states that carry, choose and run an agent's locomotion style.
 * AgentLocomotionStyleUsageData is where they meet: the selection state writes slot states into
 * it, and the slot states listen to its events and read them back, so neither calls the other.
 * Authored fields sit in structs of their own, which the copy constructors pass on, while run-time
 * pointers stay in the classes and start empty in a copy. Both sides need a mode key naming the
 * same data set to work together.
 */
#pragma once

#include <string>

#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "game/agents/AgentLocomotionStyleUsageData.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace qv {

using StyleModeField = varnel::VarField<varnel::stringCVK, std::string>;

// Kept apart from the class so that its copy constructor can copy exactly these refs along with
// the base.
struct QVEquipmentStyleAuthored {
    platform::Ref<varnel::MonoStateComponent> _equipment;
    platform::Ref<varnel::MonoStateComponent> _baseBodyGroundedMovement;
    platform::Ref<varnel::MonoStateComponent> _upperBodyGroundedMovement;
};

// The three slot states a style template carries; any may be empty.
class QVEquipmentStyle : public platform::Cloneable<QVEquipmentStyle, platform::Behaviour>,
                         public QVEquipmentStyleAuthored {
  public:
    QVEquipmentStyle() = default;
    QVEquipmentStyle(const QVEquipmentStyle& o) : Cloneable(o), QVEquipmentStyleAuthored(o) {}

    varnel::MonoStateComponent* Equipment() const { return _equipment.Get(); }
    varnel::MonoStateComponent* BaseBodyGroundedMovement() const { return _baseBodyGroundedMovement.Get(); }
    varnel::MonoStateComponent* UpperBodyGroundedMovement() const { return _upperBodyGroundedMovement.Get(); }
    // The refs may name states inside the same template, so a clone has to redirect them to its
    // own copies.
    void RemapRefs(const platform::RefMap& map) override;
};

// Each default stands in for its own slot, so a style that fills one slot still leaves the other
// two with a state.
struct AgentLocomotionStyleSelectionStateAuthored {
    platform::Ref<varnel::MonoStateComponent> _defaultBaseBodyGroundedState;
    platform::Ref<varnel::MonoStateComponent> _defaultUpperBodyGroundedState;
    platform::Ref<varnel::MonoStateComponent> _defaultEquipmentState;
    // The key of the usage data set followed, such as "LocomotionStyle".
    StyleModeField _locomotionMode;
};

// Takes an instance of the current style's template from the owner's pool and publishes its
// states, or the defaults, as the current ones of the followed usage data set.
class AgentLocomotionStyleSelectionState
    : public platform::Cloneable<AgentLocomotionStyleSelectionState, varnel::MonoStateComponent>,
      public AgentLocomotionStyleSelectionStateAuthored {
  public:
    AgentLocomotionStyleSelectionState() = default;
    // Leaves _currentInstance and _locomotionData at their initial null. A copy that shared the
    // instance would give the same object back to the pool a second time.
    AgentLocomotionStyleSelectionState(const AgentLocomotionStyleSelectionState& o)
        : Cloneable(o), AgentLocomotionStyleSelectionStateAuthored(o) {}

    // Null when the defaults are in use for want of a template, and again after the state has been
    // left.
    platform::SceneObject* CurrentInstance() const { return _currentInstance.Get(); }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void RefreshStyle();
    void ReturnInstance();
    void Follow(bool follow);
    // The old and new index are ignored because RefreshStyle reads the current one from the data
    // set.
    void OnIndexChanged(varnel::IMainBehaviour*, int, int) { RefreshStyle(); }
    void OnModeChanged(const std::string& mode);

    // On loan from the owner's pool: ReturnInstance has to run before this is replaced or dropped.
    platform::Ref<platform::SceneObject> _currentInstance;
    // Not owned. Null while the mode key names no data set, so it is tested before use.
    AgentLocomotionStyleUsageData* _locomotionData = nullptr;
};

struct QVLocomotionStyleStateAuthored {
    StyleModeField _locomotionMode;
};

// Keeps the state published for one slot entered, switching when the slot or the followed usage
// data set changes.
class QVLocomotionStyleState : public varnel::MonoStateComponent, public QVLocomotionStyleStateAuthored {
  public:
    // Still names the last state after this one has been left, so a non-null result does not mean
    // that the state is running.
    varnel::MonoStateComponent* CurrentState() const { return _currentState.Get(); }

  protected:
    QVLocomotionStyleState() = default;
    QVLocomotionStyleState(const QVLocomotionStyleState& o)
        : MonoStateComponent(o), QVLocomotionStyleStateAuthored(o) {}

    // Called with the data set being followed, on entry and after a mode change.
    // RemoveRegisteredEvent must undo exactly this subscription on the same set before the pointer
    // moves on.
    virtual void AddRegisteredEvent(AgentLocomotionStyleUsageData& data) = 0;
    virtual void RemoveRegisteredEvent(AgentLocomotionStyleUsageData& data) = 0;
    // Has to cope with a null _locomotionData and return null then, since the callers do not test
    // for it.
    virtual varnel::MonoStateComponent* DesiredState() const = 0;

  public:
    virtual std::string StyleType() const = 0;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    // Takes the argument list of the slot events, which lets the template below bind it directly
    // whichever slot it serves.
    void OnSlotChanged(varnel::IMainBehaviour*, varnel::MonoStateComponent*, varnel::MonoStateComponent*);

    AgentLocomotionStyleUsageData* _locomotionData = nullptr;

  private:
    void OnModeChanged(const std::string& mode);
    void LeaveCurrent();
    void EnterDesired();

    platform::Ref<varnel::MonoStateComponent> _currentState;
};

// One slot state per slot of a style, each following its own change event.
template <auto Event, auto Current, const char* Type>
class SlotLocomotionStyleState : public QVLocomotionStyleState {
  public:
    std::string StyleType() const override { return Type; }

  protected:
    // Event is a pointer to the member function that returns the slot's event, so the call yields
    // the event to subscribe to. The word template is required because the type of that result
    // depends on a template parameter.
    void AddRegisteredEvent(AgentLocomotionStyleUsageData& data) override {
        (data.*Event)().template Add<&SlotLocomotionStyleState::OnSlotChanged>(*this);
    }
    void RemoveRegisteredEvent(AgentLocomotionStyleUsageData& data) override {
        (data.*Event)().template Remove<&SlotLocomotionStyleState::OnSlotChanged>(*this);
    }
    // Current points to the getter of the same slot. Without a data set there is no desired state,
    // and the base then enters nothing.
    varnel::MonoStateComponent* DesiredState() const override {
        return _locomotionData ? (_locomotionData->*Current)() : nullptr;
    }
};

namespace detail {
// Named arrays because a string literal cannot be a template argument. Being inline, each has one
// address across the program, so the classes built on them have the same type in every source
// file.
inline constexpr char kBaseBodyStyle[] = "BaseBody Grounded style";
inline constexpr char kUpperBodyStyle[] = "Upper Body Style";
inline constexpr char kEquipmentStyle[] = "Equipment style";
}  // namespace detail

// The event and the getter must belong to the same slot. Mixed up, the state would wake on changes
// of one slot and enter the state of another.
class BaseBodyGroundedLocomotionStyleState
    : public platform::Cloneable<
          BaseBodyGroundedLocomotionStyleState,
          SlotLocomotionStyleState<&AgentLocomotionStyleUsageData::onCurrentBaseBodyGroundedStateChanged,
                                   &AgentLocomotionStyleUsageData::CurrentBaseBodyGroundedState,
                                   detail::kBaseBodyStyle>> {};

class UpperBodyGroundedLocomotionStyleState
    : public platform::Cloneable<
          UpperBodyGroundedLocomotionStyleState,
          SlotLocomotionStyleState<&AgentLocomotionStyleUsageData::onCurrentUpperBodyGroundedStateChanged,
                                   &AgentLocomotionStyleUsageData::CurrentUpperBodyGroundedState,
                                   detail::kUpperBodyStyle>> {};

class EquipmentStyleState
    : public platform::Cloneable<
          EquipmentStyleState,
          SlotLocomotionStyleState<&AgentLocomotionStyleUsageData::onCurrentEquipmentStateChanged,
                                   &AgentLocomotionStyleUsageData::CurrentEquipmentState,
                                   detail::kEquipmentStyle>> {};

struct QVChangeGroundLocomotionStyleStateAuthored {
    // A key into the usage data set's style table, not a position in a list; an index without an
    // entry makes the selection state publish its defaults.
    int _desiredStyleIndex = 0;
};

// Switches the ground style index on entry.
class QVChangeGroundLocomotionStyleState
    : public platform::Cloneable<QVChangeGroundLocomotionStyleState, varnel::MonoStateComponent>,
      public QVChangeGroundLocomotionStyleStateAuthored {
  public:
    QVChangeGroundLocomotionStyleState() = default;
    QVChangeGroundLocomotionStyleState(const QVChangeGroundLocomotionStyleState& o)
        : Cloneable(o), QVChangeGroundLocomotionStyleStateAuthored(o) {}

  protected:
    // There is no matching exit step, so the chosen index stays in force after this state is left.
    void OnBBMainEnter() override;
};

}  // namespace qv
