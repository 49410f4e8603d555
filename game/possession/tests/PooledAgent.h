#pragma once

#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "game/shell/startup/QVMain.h"
#include "platform/objects/Cloneable.h"

namespace qv::testing {

// An agent whose pool is the test's keeper.
class PooledAgent : public platform::Cloneable<PooledAgent, QVMain> {
  public:
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    varnel::IGameObjectPoolKeeper* pool = nullptr;
};

}  // namespace qv::testing
