#pragma once

#include <string>

#include "framework/ui/ItemKeyProvider.h"
#include "game/agents/Ability.h"
#include "platform/core/Ref.h"
#include "platform/rendering/Renderer.h"

namespace qv {

// An ability the player can upgrade and put into the deck, with the item, icon and name it is
// shown with.
struct QRBAbility : Ability {
    platform::Ref<varnel::ItemKeyProvider> ItemKey;
    platform::Ref<platform::Sprite> icon;
    std::string name;
};

}  // namespace qv
