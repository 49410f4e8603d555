#pragma once

#include <cstdint>

#include "framework/ui/ItemKeyProvider.h"
#include "platform/core/Ref.h"

namespace qv {

// A power the player may select: its item, the index of its ability in the "Skill" list and the
// index of the locomotion style that goes with it.
struct ItemKeyToUsableAbilitySetup {
    platform::Ref<varnel::ItemKeyProvider> ItemKey;
    int32_t SkillIndex = 0;
    int32_t StyleIndex = 0;
};

}  // namespace qv
