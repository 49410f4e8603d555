/*
 * Walks chains of users and owners, finds the actor or blackboard behind an object, and brings in
 * pooled actors linked to the actor that uses them. The user walks read each main's used-main data
 * set one step at a time, while HasOwner follows OwnerActor. Detection first tests an object's
 * TagContainer and then resolves its actor through GetActor. CreateUsageActor depends on its
 * order: the blackboard link and the placement are done before the copy is activated and begun.
 */
#include "framework/detection/VActorExtension.h"

#include <algorithm>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/mains/actors/ActorPointer.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/Transform.h"

namespace varnel {

// An empty tag list passes MustContainAll and MustNotContainAny but fails the other two modes.
// With tags {a, b} and a set {a}, AnyContain and MustNotContainAll pass, while MustContainAll and
// MustNotContainAny fail.
bool ValidateTags(const std::vector<std::string>& tags, const std::unordered_set<std::string>& set,
                  ListTagValidationMode mode) {
    switch (mode) {
        case ListTagValidationMode::MustContainAll:
            return std::all_of(tags.begin(), tags.end(),
                               [&](const std::string& tag) { return set.contains(tag); });
        case ListTagValidationMode::AnyContain:
            return std::any_of(tags.begin(), tags.end(),
                               [&](const std::string& tag) { return set.contains(tag); });
        case ListTagValidationMode::MustNotContainAny:
            return std::none_of(tags.begin(), tags.end(),
                                [&](const std::string& tag) { return set.contains(tag); });
        case ListTagValidationMode::MustNotContainAll:
            return !std::all_of(tags.begin(), tags.end(),
                                [&](const std::string& tag) { return set.contains(tag); });
    }
    return false;
}

namespace VActorExtension {

// Returns the starting main itself when it has no user, and null only when the chain loops.
IMainBehaviour* GetFinalUser(IMainBehaviour& startingMain) {
    IMainBehaviour* main = &startingMain;
    // The starting main counts as visited, so a chain A, B, A is caught at its second step.
    std::vector<IMainBehaviour*> visited{main};
    while (IMainBehaviour* user = main->GetDataSet<KespMainUsedMainDataSet>().User()) {
        if (std::find(visited.begin(), visited.end(), user) != visited.end()) {
            // Users that come back round are a configuration error, not an endless walk.
            auto* object = dynamic_cast<const platform::Object*>(user);
            platform::Log::Error(
                std::string(VPointerUtil::kPointerLoopError) + (object ? object->Name() : "?"), object);
            return nullptr;
        }
        visited.push_back(user);
        main = user;
    }
    return main;
}

// Takes one off the remaining depth when a user is found. An unchanged depth tells the caller that
// main has no user, and newMain is then null.
int GetUserAndIncreaseDepth(IMainBehaviour& main, int currentDepth, IMainBehaviour*& newMain) {
    newMain = main.GetDataSet<KespMainUsedMainDataSet>().User();
    return newMain ? currentDepth - 1 : currentDepth;
}

// On a chain A, B, C started at A, depth 2 counts down to 1 at B and 0 at C, and both results are
// C. Depth 3 finds no user after C: it returns false with depthMain null and finalMain at C, the
// last main reached. A zero or negative depth leaves both at the starting main.
bool GetUserAtDepth(IMainBehaviour& startingMain, int depth, IMainBehaviour*& depthMain,
                    IMainBehaviour*& finalMain) {
    depthMain = finalMain = &startingMain;
    if (depth == 0) return true;
    if (depth < 0) return false;
    IMainBehaviour* current = &startingMain;
    // Needs no visited list: the depth shrinks by one each turn, so even a looping chain ends.
    while (true) {
        const int newDepth = GetUserAndIncreaseDepth(*current, depth, depthMain);
        if (newDepth == depth) return false;
        finalMain = depthMain;
        if (newDepth <= 0) return true;
        depth = newDepth;
        current = depthMain;
    }
}

IVariableBlackboard* GetBlackboard(IMainBehaviour& main) {
    // A main that reports owning its blackboard but lacks the owner interface gives null; the
    // component on its object is not tried instead.
    if (main.OwnsBlackboard()) {
        auto* owner = KGameObjectExtension::ComponentInterfaceAs<IVariableBlackboardOwner>(&main);
        return owner ? &owner->VariableBlackboard() : nullptr;
    }
    return main.GetComponent<IVariableBlackboard>();
}

bool HasOwner(IActor& childActor, const IActor& ownerActor) {
    IActor* current = &childActor;
    std::vector<IActor*> visited;
    while (current) {
        if (current == &ownerActor) return true;
        // A chain that comes back round without meeting ownerActor is a plain false, with no error
        // logged, unlike in GetFinalUser.
        if (std::find(visited.begin(), visited.end(), current) != visited.end()) return false;
        visited.push_back(current);
        IActor* next = current->OwnerActor();
        // An actor that owns itself ends the chain.
        if (next == current) return false;
        current = next;
    }
    return false;
}

IActor* GetActor(const platform::SceneObject& object) {
    if (auto* actor = object.GetComponent<IActor>()) return actor;
    if (auto* pointer = object.GetComponent<ActorPointer>()) return pointer->Actor();
    return nullptr;
}

// Needs a component that sits on a scene object, as the pointer is dereferenced without a test.
IActor* GetActor(const platform::Component& component) { return GetActor(*component.GetSceneObject()); }

// The actor is cleared first, so it is null on every false result, including that of a tagged
// object without an actor.
bool GetActorIfValidDetectionObject(const platform::SceneObject& detectionObject, const std::string& tag,
                                    IActor*& actor) {
    actor = nullptr;
    auto* container = detectionObject.GetComponent<TagContainer>();
    if (!container || !container->Tags().contains(tag)) return false;
    actor = GetActor(detectionObject);
    return actor != nullptr;
}

// An object without a container fails even the two negative modes. An empty tag list is rejected
// under the default AnyContain.
bool GetActorIfValidDetectionObject(const platform::SceneObject& detectionObject,
                                    const std::vector<std::string>& tags, IActor*& actor,
                                    ListTagValidationMode mode) {
    actor = nullptr;
    auto* container = detectionObject.GetComponent<TagContainer>();
    if (!container || !ValidateTags(tags, container->Tags(), mode)) return false;
    actor = GetActor(detectionObject);
    return actor != nullptr;
}

}  // namespace VActorExtension

namespace VActorActions {

IActor* CreateUsageActor(
    IActor& fromActor, platform::SceneObject* actorPrefab, IGameObjectPoolKeeper& pool,
    const CustomVariableKey<platform::InterfaceRef<IVariableBlackboard>>& keyToFromActorBBFromOther) {
    platform::SceneObject* object = pool.Retrieve(actorPrefab);
    if (!object) throw platform::NullReferenceError("The pool gave no copy of the actor template");
    platform::Transform* from = fromActor.GetTransform();
    object->GetTransform().SetPositionAndRotation(from->Position(), from->Rotation());
    auto* actor = object->GetComponent<IActor>();
    if (!actor)
        throw platform::NullReferenceError("The actor template " + object->Name() + " carries no actor");
    // The key is looked up on the new actor's blackboard, so the template has to carry that
    // variable already; it is not added here.
    IVariable<platform::InterfaceRef<IVariableBlackboard>>* variable =
        keyToFromActorBBFromOther.Get(actor->VariableBlackboard());
    if (!variable)
        throw platform::KeyNotFoundError("The new actor's blackboard lacks " +
                                         keyToFromActorBBFromOther.ID());
    variable->SetValue(&fromActor.VariableBlackboard());
    // The movement transform is aligned apart from the object's own transform, and the step is
    // skipped when either actor has none.
    platform::Transform* fromMovement = fromActor.MovementTransform();
    platform::Transform* movement = actor->MovementTransform();
    if (fromMovement && movement)
        movement->SetPositionAndRotation(fromMovement->Position(), fromMovement->Rotation());
    // Comes after the link and the placement, so code run by activation or Begin already finds
    // fromActor's blackboard and the right position.
    object->SetActive(true);
    actor->Begin();
    return actor;
}

}  // namespace VActorActions

}  // namespace varnel
