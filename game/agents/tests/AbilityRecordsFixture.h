#pragma once

#include <string>
#include <vector>

#include "framework/mains/tests/StillActor.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

// A woken main and ability records the tests install on it.
class AbilityRecordsFixture : public platform::testing::WorldFixture {
  protected:
    AbilityRecordsFixture();
    ~AbilityRecordsFixture() override;

    // Installed ones outlive the world, which lets go of them.
    AbilityTypeDataSet skills, interactions;
    AbilityUsageDataSet usage;
    varnel::testing::StillActor* main =
        platform::SceneObject::Create("Hero")->AddComponent<varnel::testing::StillActor>();
    platform::LifetimeToken owner;
    std::vector<std::string> journal;
};

}  // namespace qv::testing
