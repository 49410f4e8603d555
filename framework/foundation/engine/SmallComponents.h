#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"

namespace varnel {

class Actor;
class IVariableBlackboard;

// A note on a scene object for the authors; nothing reads it at run time.
class Comment final : public platform::Cloneable<Comment> {
  public:
    std::string text;
    int msg_type = 0;
};

// Switches its own object on or off when it is created.
class SetActiveAtAwake final : public platform::Cloneable<SetActiveAtAwake> {
  public:
    void Awake() override;

    bool _isActive = true;
};

// Holds the template of an ability's condition.
class AbilityConditionSetup final : public platform::Cloneable<AbilityConditionSetup> {
  public:
    platform::Template* ConditionPrefab() const { return _conditionPrefab.Get(); }

    platform::Ref<platform::Template> _conditionPrefab;
};

// Spawns actors for a continuous spawn state: returns those it spawned this time (not yet
// begun), an empty list when none.
class ActorSpawnHandler : public platform::Behaviour {
  public:
    virtual std::vector<Actor*> ProbabilitySpawn(IVariableBlackboard& spawnBlackboard) = 0;
};

namespace BackendServiceFunctions {
constexpr const char* Login = "amazon-auth_login";
}
namespace ResProcessorGroups {
constexpr const char* Auth = "amazon-auth";
}

}  // namespace varnel
