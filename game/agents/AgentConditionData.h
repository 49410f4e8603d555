#pragma once

#include "framework/mains/datasets/MBDataSet.h"

namespace qv {

struct AgentConditionDataAuthored {
    bool _startOccupied = false;
    bool _startInhalable = false;
};

// An agent's conditions. The three flags are main tags of the owner, so tag filters see the same
// facts; every write re-applies the tag.
class AgentConditionData : public varnel::MBDataSet<AgentConditionData>, public AgentConditionDataAuthored {
  public:
    AgentConditionData() = default;
    AgentConditionData(const AgentConditionData& o) : MBDataSet(o), AgentConditionDataAuthored(o) {}

    bool IsGrounded() const { return ContainsMainTag("Grounded"); }
    void SetIsGrounded(bool value) { ModifyMainTag("Grounded", value); }
    bool Occupied() const { return ContainsMainTag("Occupied"); }
    void SetOccupied(bool value) { ModifyMainTag("Occupied", value); }
    bool Inhalable() const { return ContainsMainTag("Inhalable"); }
    void SetInhalable(bool value) { ModifyMainTag("Inhalable", value); }

    // Set by the suspicious mind state, read by the mind machines.
    bool SuspiciousEnded = false;

  protected:
    // The start flags only add their tags; nothing is cleared.
    void OnInitializeData(varnel::IMainBehaviour* main) override {
        MBDataSet::OnInitializeData(main);
        if (_startOccupied) SetOccupied(true);
        if (_startInhalable) SetInhalable(true);
    }
};

}  // namespace qv
