#pragma once

#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "game/shell/startup/QVMain.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// An agent whose pool is its scene's keeper.
class PooledAgent : public platform::Cloneable<PooledAgent, QVMain> {
  public:
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    varnel::IGameObjectPoolKeeper* pool = nullptr;
};

}  // namespace qv
