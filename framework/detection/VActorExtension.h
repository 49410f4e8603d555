#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/detection/TagContainer.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/core/InterfaceRef.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"

namespace platform {
class Transform;
}

namespace varnel {

class IGameObjectPoolKeeper;
class IVariableBlackboard;
template <class T>
class CustomVariableKey;

// How a list of tags is tested against an object's tag set.
enum class ListTagValidationMode : int32_t {
    MustContainAll = 0,
    AnyContain = 1,
    MustNotContainAny = 2,
    MustNotContainAll = 3,
};

// Whether the tag list passes against the set by the mode; any other mode accepts nothing.
bool ValidateTags(const std::vector<std::string>& tags, const std::unordered_set<std::string>& set,
                  ListTagValidationMode mode);

// Walks a main's chain of users, reaches a main's blackboard, finds the actor of an object and
// accepts detected objects by their tags.
namespace VActorExtension {

// The end of the chain of users; every main on the way must carry the used-main data set.
IMainBehaviour* GetFinalUser(IMainBehaviour& startingMain);
// The depth-th user up the chain (1 is the direct user); false when the chain is shorter.
bool GetUserAtDepth(IMainBehaviour& startingMain, int depth, IMainBehaviour*& depthMain,
                    IMainBehaviour*& finalMain);
int GetUserAndIncreaseDepth(IMainBehaviour& main, int currentDepth, IMainBehaviour*& newMain);

// A main's own blackboard, else the blackboard component on its object, else none.
IVariableBlackboard* GetBlackboard(IMainBehaviour& main);
// Whether ownerActor is childActor or one of its owners up the chain.
bool HasOwner(IActor& childActor, const IActor& ownerActor);

// The actor on the object, else the actor of an actor pointer there, else none.
IActor* GetActor(const platform::SceneObject& object);
IActor* GetActor(const platform::Component& component);

bool GetActorIfValidDetectionObject(const platform::SceneObject& detectionObject, const std::string& tag,
                                    IActor*& actor);
bool GetActorIfValidDetectionObject(const platform::SceneObject& detectionObject,
                                    const std::vector<std::string>& tags, IActor*& actor,
                                    ListTagValidationMode mode = ListTagValidationMode::AnyContain);

}  // namespace VActorExtension

namespace VActorActions {

// A pooled copy of actorPrefab placed at fromActor, its blackboard given fromActor's blackboard
// under the key, then activated and begun.
IActor* CreateUsageActor(
    IActor& fromActor, platform::SceneObject* actorPrefab, IGameObjectPoolKeeper& pool,
    const CustomVariableKey<platform::InterfaceRef<IVariableBlackboard>>& keyToFromActorBBFromOther);

}  // namespace VActorActions

}  // namespace varnel
