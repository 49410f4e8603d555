#pragma once

#include <cstdint>

#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Template.h"

namespace qv {

// One ability a character can use: the template of the main that runs it, where a mind may cast it,
// the global cooldown it leaves, its damage per hit, the body part that uses it and its coin price.
struct Ability {
    platform::Ref<platform::Template> AbilityPrefab;
    float AbilityRange = 0.0f;
    float AbilityCooldown = 0.0f;
    float AbilityDamage = 0.0f;
    platform::Ref<varnel::GenericKey> BodyType;
    int32_t cost = 0;
};

}  // namespace qv
