#pragma once

#include <vector>

#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Replaces the game mode's keeper's whole set of pools with its list when the game mode greets.
class GameObjectPoolOverrider
    : public platform::Cloneable<GameObjectPoolOverrider, VizizozGameModeBehaviour> {
  public:
    GameObjectPoolOverrider() = default;
    GameObjectPoolOverrider(const GameObjectPoolOverrider& other)
        : platform::Cloneable<GameObjectPoolOverrider, VizizozGameModeBehaviour>(other),
          _poolSetupList(other._poolSetupList) {}

    void OnGameModeGreet(bool wasGreet) override;

    // Authored.
    std::vector<PoolInfo> _poolSetupList;
};

}  // namespace varnel
