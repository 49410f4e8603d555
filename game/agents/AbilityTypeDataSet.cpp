/*
 * Tracks which ability of a category is current and looks up its record.
 */
#include "game/agents/AbilityTypeDataSet.h"

#include <string>

#include "platform/core/Log.h"

namespace qv {

// Any index is accepted here; the range is checked only on lookup.
void AbilityTypeDataSet::SetCurrentSkillIndex(int32_t index) {
    const int32_t old = _currentSkillIndex;
    _currentSkillIndex = index;
    if (old != index) _onCurrentSkillIndexChanged.Raise(Main(), old, index);
}

Ability* AbilityTypeDataSet::GetCurrentAbilityData() {
    // The sign is tested before the cast, because -1 would turn into a huge size_t.
    if (_currentSkillIndex >= 0 && static_cast<size_t>(_currentSkillIndex) < _abilities.size())
        return &_abilities[static_cast<size_t>(_currentSkillIndex)];
    const std::string owner = Main() ? Main()->Name() : std::string("A global ability list");
    platform::Log::Error(owner + " has no ability at index " + std::to_string(_currentSkillIndex));
    return nullptr;
}

}  // namespace qv
