#pragma once

#include <cstdint>

#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// The pickup of a dropped coin.
class CoinPickUp : public platform::Cloneable<CoinPickUp, platform::Behaviour> {
  public:
    // Pick effects still to show: while above 0, a collection shows one and lowers it.
    int32_t effectCount = 0;
};

}  // namespace qv
