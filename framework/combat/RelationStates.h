#pragma once

#include <vector>

#include "framework/fields/VariableField.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class GenericKey;
class MainBehaviour;
class RelationStackDefinition;

struct SetRelationsStateAuthored {
    platform::Ref<MainBehaviour> _mainBehaviour;
    // When set, the other side is the relation it reaches instead of _mainBehaviour.
    platform::Ref<RelationStackDefinition> _stackDefinition;
    std::vector<platform::Ref<RelationKey>> _relationKeys;
};

// Replaces the actor's relations with the authored keys to one other main. Without another side the
// actor keeps the relations it has.
class SetRelationsState final : public platform::Cloneable<SetRelationsState, MonoStateComponent>,
                                public SetRelationsStateAuthored {
  public:
    SetRelationsState() = default;
    SetRelationsState(const SetRelationsState& o) : Cloneable(o), SetRelationsStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct SetupRelationsStateAuthored {
    // One companion object and its relations to the actor.
    struct Setup {
        // Parented under the actor's movement transform instead of the actor's own transform.
        bool IsMoveTransformParented = false;
        // A scene object is used itself; an object template is cloned from the actor's pool.
        VariableField<GameObjectCVK, platform::Ref<platform::SceneObject>> PrefabOrInstance;
        std::vector<platform::Ref<RelationKey>> RelationFromOtherToThis;
        std::vector<platform::Ref<RelationKey>> RelationFromThisToOther;
    };

    std::vector<platform::Ref<GenericKey>> _addedTags;
    std::vector<Setup> _setups;
};

// Places companion objects at the actor, tags and initialises their mains and relates them to the
// actor in both directions; a one-shot state that finishes at once.
class SetupRelationsState final : public platform::Cloneable<SetupRelationsState, MonoStateComponent>,
                                  public SetupRelationsStateAuthored {
  public:
    SetupRelationsState() = default;
    SetupRelationsState(const SetupRelationsState& o) : Cloneable(o), SetupRelationsStateAuthored(o) {}

  protected:
    void OnActorEnter() override;

  private:
    void Apply(Setup& setup);
};

}  // namespace varnel
