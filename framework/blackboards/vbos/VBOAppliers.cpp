/*
 * Runs the overrider components of one scene object against a blackboard. A global applier looks
 * its blackboard up by key in Start, a hierarchy applier settles on one in Awake, and both then
 * call the same function.
 */
#include "framework/blackboards/vbos/VBOAppliers.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace varnel {

void ApplyOverridersOf(const platform::SceneObject* overriderObject, IVariableBlackboard& blackboard) {
    if (!overriderObject) return;
    for (VariableBlackboardOverrider* overrider :
         overriderObject->GetComponents<VariableBlackboardOverrider>())
        overrider->TryApplyAllTypes(blackboard);
}

void GlobalVBOApplier::Start() {
    const BlackboardKey* key = _blackboardKey.Get();
    // The lookup below dereferences the key, so a missing one has to stop here.
    if (!key) throw platform::ArgumentError("The global applier " + Name() + " names no blackboard");
    ApplyOverridersOf(_overriderObject.Get(), GlobalBlackboardKeeper::Get(*key));
}

void GlobalVBOApplier::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_overriderObject);
}

void HierarchyVBOApplier::Awake() {
    _blackboard = _varnelBlackboard.Get();
    // The nearest blackboard replaces the authored one, even when there is none.
    if (_firstInParents) _blackboard = GetSceneObject()->GetComponentInParent<IVariableBlackboard>(true);
    IVariableBlackboard* blackboard = _blackboard.Get();
    if (!blackboard) {
        // Marking the applier optional silences only the message: in both cases nothing is applied
        // and Blackboard() stays null.
        if (!_markAsOptional)
            platform::Log::Error("No Blackboard Found! Applier = " + GetSceneObject()->Name());
        return;
    }
    ApplyOverridersOf(_overriderObject.Get(), *blackboard);
}

void HierarchyVBOApplier::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // Only the authored references are remapped. The copy constructor leaves _blackboard empty,
    // and the copy's own Awake fills it.
    map.RemapInPlace(_varnelBlackboard);
    map.RemapInPlace(_overriderObject);
}

}  // namespace varnel
