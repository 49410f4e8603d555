#pragma once

#include <string>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/core/LifetimeToken.h"

namespace qv::testing {

// The player with its possession data and hosts with living data.
class PlayerDataFixture : public LevelFlowWorld {
  protected:
    PlayerDataFixture();
    static std::string NameOf(varnel::IMainBehaviour* main);

    platform::LifetimeToken owner;
    std::vector<std::string> journal;
};

}  // namespace qv::testing
