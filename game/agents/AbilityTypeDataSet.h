#pragma once

#include <cstdint>
#include <vector>

#include "framework/mains/datasets/MBDataSet.h"
#include "game/agents/Ability.h"
#include "platform/core/Event.h"

namespace qv {

struct AbilityTypeDataSetAuthored {
    // Each main's copy owns its records, so scaling one in place stays on that main.
    std::vector<Ability> _abilities;
};

// The abilities of one category ("Skill", "Interaction") with the index of the current one.
class AbilityTypeDataSet : public varnel::MBDataSet<AbilityTypeDataSet>, public AbilityTypeDataSetAuthored {
  public:
    using IndexEvent = platform::Event<varnel::IMainBehaviour*, int32_t, int32_t>;

    AbilityTypeDataSet() = default;
    AbilityTypeDataSet(const AbilityTypeDataSet& o) : MBDataSet(o), AbilityTypeDataSetAuthored(o) {}

    std::vector<Ability>& Abilities() { return _abilities; }
    int32_t CurrentSkillIndex() const { return _currentSkillIndex; }
    void SetCurrentSkillIndex(int32_t index);
    // The record at the current index; outside the list there is none, which is reported once per
    // call naming the main and the index.
    Ability* GetCurrentAbilityData();
    Ability* SelectedAbilityData() { return GetCurrentAbilityData(); }

    IndexEvent& onCurrentSkillIndexChanged() { return _onCurrentSkillIndexChanged; }

  private:
    int32_t _currentSkillIndex = 0;
    IndexEvent _onCurrentSkillIndexChanged;
};

}  // namespace qv
