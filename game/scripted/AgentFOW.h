#pragma once

#include <vector>

#include "game/scripted/ViewCone.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace qv {

// The older view cone: while armed it looks for the player once and keeps the first one found
// until it is armed again; it runs only while EnableFOW is on.
class AgentFOW final : public platform::Cloneable<AgentFOW, ViewCone> {
  public:
    static constexpr const char* kPlayerTag = "Player";

    AgentFOW() = default;
    AgentFOW(const AgentFOW& o) : Cloneable(o) {}

    void Start() override;
    platform::Routine UpdateCoroutine();

    // At most the one player transform found.
    std::vector<platform::Ref<platform::Transform>> visibleTargets;

  protected:
    void TargetRay(platform::Vector3 origin, platform::Vector3 direction) override;
};

}  // namespace qv
