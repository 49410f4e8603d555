/*
 * Two filters judge an actor by the tags on its own object or by a string in its blackboard, and
 * refuse whenever something they need is missing.
 */
#include "framework/detection/ActorEnterExitEvaluator.h"

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/detection/TagContainer.h"
#include "framework/mains/IActor.h"

namespace varnel {

bool TagContainerFilterOnActorGameObjectAEEE::EvaluateEnter(const EnterExitDetectedActorInfo& info) {
    IActor* actor = info.Actor();
    platform::SceneObject* object = actor ? actor->GetSceneObject() : nullptr;
    auto* container = object ? object->GetComponent<TagContainer>() : nullptr;
    if (!container) return false;
    const std::unordered_set<std::string>& tags = container->Tags();
    // One shared tag is enough; an empty allowed list refuses everyone.
    for (const std::string& tag : _anyAllowedTags)
        if (tags.contains(tag)) return true;
    return false;
}

bool StringVariableFilterAEEE::EvaluateEnter(const EnterExitDetectedActorInfo& info) {
    // A copied filter starts without the set and builds its own from its list.
    if (!_createdSet) {
        _allowedStringSet.insert(_allowedStrings.begin(), _allowedStrings.end());
        _createdSet = true;
    }
    IActor* actor = info.Actor();
    const stringCVK* key = _stringVarCVK.Get();
    if (!actor || !key) return false;
    IVariable<std::string>* variable = nullptr;
    // An actor without the variable is refused, not passed over.
    if (!key->TryGet(actor->VariableBlackboard(), variable) || !variable) return false;
    return _allowedStringSet.contains(variable->Value());
}

}  // namespace varnel
