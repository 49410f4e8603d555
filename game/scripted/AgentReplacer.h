#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

namespace qv {

struct AgentReplacerAuthored {
    // Kept for content; not read.
    platform::Ref<platform::Template> NewAgent;
};

// A scene tool that gathers every scripted enemy of the loaded scenes.
class AgentReplacer final : public platform::Cloneable<AgentReplacer>, public AgentReplacerAuthored {
  public:
    AgentReplacer() = default;
    AgentReplacer(const AgentReplacer& o) : Cloneable(o), AgentReplacerAuthored(o) {}

    void Replace();

    std::vector<platform::Ref<platform::SceneObject>> EnemyList;
};

}  // namespace qv
