#pragma once

#include "framework/character/RodiLivingDataSet.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct RodiLivingFSMAuthored {
    StateField _initialState;
    StateField _revive;
    StateField _alive;
    StateField _dying;
    StateField _dead;
};

// A character's life: initial, alive, dying, dead and revive, switched by the one-shot triggers of
// its living data, which each transition consumes as it is taken.
class RodiLivingFSM : public platform::Cloneable<RodiLivingFSM, MoldedStateMachineComponent>,
                      public RodiLivingFSMAuthored {
  public:
    RodiLivingFSM() = default;
    RodiLivingFSM(const RodiLivingFSM& o) : Cloneable(o), RodiLivingFSMAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnGetVariablesFromBBMain() override;
    StateField& InitialState() override { return _initialState; }
    void OnRequireAddTransitions() override;

  private:
    static bool Consume(bool& trigger);

    RodiLivingDataSet* _agentLivingDataSet = nullptr;
};

}  // namespace varnel
