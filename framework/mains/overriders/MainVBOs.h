/*
 * Blackboard presets for the mains' own value types. The singular ones add no code: key type and
 * value type go to GenericSingularVBO, and Cloneable is given the concrete class to copy. The
 * dictionary one cannot store its value ready-made, so it keeps authored pairs and turns them into
 * a map inside ApplyOverrides before its create field installs the variable.
 */
#pragma once

#include <vector>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/events/EventKeys.h"
#include "framework/fields/GenericSingularVBO.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/conditions/GameObjectToMonoConditionDictionary.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// The one-variable overriders of the mains' values: each installs its create field.
class ActorVBO final
    : public platform::Cloneable<ActorVBO, GenericSingularVBO<ActorCVK, platform::Ref<Actor>>> {};
// The event is held by shared pointer, whereas the other four singular presets hold platform
// references.
class ActorEventVBO final
    : public platform::Cloneable<ActorEventVBO,
                                 GenericSingularVBO<ActorEventCVK, std::shared_ptr<ActorEvent>>> {};
class ActorGroupVBO final
    : public platform::Cloneable<ActorGroupVBO,
                                 GenericSingularVBO<ActorGroupCVK, platform::Ref<ActorGroup>>> {};
class AnimatorMotionVBO final
    : public platform::Cloneable<AnimatorMotionVBO,
                                 GenericSingularVBO<AnimatorMotionCVK, platform::Ref<AnimatorMotion>>> {};
class GameObjectGroupVBO final
    : public platform::Cloneable<GameObjectGroupVBO,
                                 GenericSingularVBO<GameObjectGroupCVK, platform::Ref<GameObjectGroup>>> {};

// Presets a map from scene object to condition, built anew from the authored pairs at every
// application; a repeated object is a duplicate-key failure that stops the application.
class GameObjectToMonoConditionDictionaryVBO
    : public platform::Cloneable<GameObjectToMonoConditionDictionaryVBO, VariableBlackboardOverrider> {
  public:
    struct InitialData {
        platform::Ref<platform::SceneObject> GameObject;
        platform::Ref<MonoCondition> Condition;
    };

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        // Filled completely before it is stored. With the pairs (door, a) and (door, b) the second
        // Add throws, and both InitialValue and the blackboard keep what an earlier application
        // left there.
        auto dictionary = std::make_shared<GameObjectToMonoConditionDictionary>();
        for (const InitialData& data : _initialData)
            dictionary->Add(data.GameObject.Get(), data.Condition.Get());
        _dictionary.InitialValue = std::move(dictionary);
        _dictionary.InstallVariableTo(blackboard, false, {});
    }
    // Both halves of a pair can point into the copied hierarchy, so each is remapped; otherwise a
    // copy would still refer to the source's objects.
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        for (InitialData& data : _initialData) {
            map.RemapInPlace(data.GameObject);
            map.RemapInPlace(data.Condition);
        }
    }

    // Authored.
    VariableCreateField<GameObjectToMonoConditionDictionaryCVK,
                        std::shared_ptr<GameObjectToMonoConditionDictionary>>
        _dictionary;
    std::vector<InitialData> _initialData;
};

}  // namespace varnel
