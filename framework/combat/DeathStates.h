#pragma once

#include <vector>

#include "framework/fields/VariableField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {
class Rigidbody;
}

namespace varnel {

struct GeneralDeadStateAuthored {
    VariableField<boolCVK, bool> _isDead;
    VariableField<boolCVK, bool> _isAfterlife;
};

// Marks the actor dead at once and in the afterlife one second later, unless the state is left
// first: a revived actor is never flagged by a death it has left behind.
class GeneralDeadState : public platform::Cloneable<GeneralDeadState, MonoStateComponent>,
                         public GeneralDeadStateAuthored {
  public:
    GeneralDeadState() = default;
    GeneralDeadState(const GeneralDeadState& o) : Cloneable(o), GeneralDeadStateAuthored(o) {}

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    platform::Routine SetAfterlifeLater();
    std::vector<platform::RoutineHandle> _pending;
};

// Stops the actor; the afterlife itself is kept in the flags.
class GeneralLivingStartAfterlife
    : public platform::Cloneable<GeneralLivingStartAfterlife, MonoStateComponent> {
  protected:
    void OnActorEnter() override;
};

struct GeneralLivingStartFromAfterlifeAuthored {
    VariableField<boolCVK, bool> _isAfterlife;
    VariableField<boolCVK, bool> _shouldDie;
    VariableField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigidbody;
};

// Leaves the afterlife into the alive or the dead branch: clears the afterlife and should-die flags
// and makes the body dynamic (alive) or kinematic (dead).
class GeneralLivingStartFromAfterlife : public MonoStateComponent,
                                        public GeneralLivingStartFromAfterlifeAuthored {
  protected:
    GeneralLivingStartFromAfterlife() = default;
    GeneralLivingStartFromAfterlife(const GeneralLivingStartFromAfterlife& o)
        : MonoStateComponent(o), GeneralLivingStartFromAfterlifeAuthored(o) {}
    void OnGetVariablesFromActor() override;
    void Leave(bool kinematic, const char* debugLine);
};

class GeneralLivingStartFromAfterlifeAlive
    : public platform::Cloneable<GeneralLivingStartFromAfterlifeAlive, GeneralLivingStartFromAfterlife> {
  protected:
    void OnActorEnter() override { Leave(false, "Start from afterlife Alive..."); }
};

class GeneralLivingStartFromAfterlifeDead
    : public platform::Cloneable<GeneralLivingStartFromAfterlifeDead, GeneralLivingStartFromAfterlife> {
  protected:
    void OnActorEnter() override { Leave(true, "Start from afterlife Dead..."); }
};

// Finishes at once, so its state machine moves on at the next evaluation.
class CharacterStoppingState : public platform::Cloneable<CharacterStoppingState, MonoStateComponent> {
  protected:
    void OnActorEnter() override { FinishIfNot(); }
};

}  // namespace varnel
