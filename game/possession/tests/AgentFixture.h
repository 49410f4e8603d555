#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "game/content/PooledAgent.h"
#include "game/possession/AgentManifest.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/SceneObject.h"

namespace qv::testing {

// Pooled agents carrying the agent's manifest, and the attributes' health and cooldown keys.
class AgentFixture : public LevelFlowWorld {
  protected:
    AgentFixture();
    // An agent with the manifest as `author` leaves it.
    PooledAgent* Agent(const std::string& name, const std::function<void(AgentManifest&)>& author = {});

    varnel::PMDefaultHandledGameObjectPool* keeper =
        platform::SceneObject::Create("Keeper")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    platform::LifetimeToken owner;
    std::vector<std::string> journal;
};

}  // namespace qv::testing
