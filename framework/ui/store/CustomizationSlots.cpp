/*
 * Puts customization objects into slots and takes them out again. A request names a slot by key;
 * the handler finds the slot in a dictionary built in Awake and passes the object on. A basic slot
 * just parents the object, while a skinned slot also builds renderer copies on a rig, removes the
 * object's own children and rebinds the animation. Both replace an occupant by unbinding it
 * through their own unbind method and then destroying it. Awake must run before any lookup, since
 * the dictionary is empty until then.
 */
#include "framework/ui/store/CustomizationSlots.h"

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/engine/SkinnedMeshUtility.h"
#include "framework/foundation/engine/VTransformExtension.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"

namespace varnel {

void CustomizationSlotBase::Attach(CustomizationObject& object) {
    platform::Transform& transform = *object.GetTransform();
    transform.SetParent(GetTransform());
    // Comes after the parenting, so the final pose does not depend on what SetParent does with the
    // old one.
    VTransformExtension::TeleportWorld(transform, *GetTransform());
}

// With A in the slot and B offered, auto-replace unbinds and destroys A and B moves in. Without
// it, A stays and the call returns false, leaving B untouched.
bool BasicCustomizationSlot::TryAddCustomizationObject(CustomizationObject& object) {
    if (_currentOccupyingObject && _autoReplace) {
        CustomizationObject* current = _currentOccupyingObject.Get();
        CustomizationObject* unbound = nullptr;
        if (TryUnbindCustomizationObject(current->CustomizationKey(), unbound) && unbound)
            platform::Destroy(unbound->GetSceneObject());
    }
    // Tested again because the block above may have emptied the slot.
    if (_currentOccupyingObject) return false;
    _currentOccupyingObject = &object;
    Attach(object);
    return true;
}

// Only clears the slot's reference: the object stays parented where it is, and its further fate is
// up to the caller. On an empty slot `object` comes back null.
bool BasicCustomizationSlot::TryUnbindCustomizationObject(const std::string&, CustomizationObject*& object) {
    object = _currentOccupyingObject.Get();
    if (!object) return false;
    _currentOccupyingObject = nullptr;
    return true;
}

bool SkinnedObjectCustomizationSlot::TryAddCustomizationObject(CustomizationObject& object) {
    // Off while the rig's renderers are exchanged; switched on again below whether or not the
    // object was taken.
    if (platform::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    if (_currentOccupyingObject && _autoReplace) {
        CustomizationObject* unbound = nullptr;
        if (TryUnbindCustomizationObject(_currentOccupyingObject->CustomizationKey(), unbound)) {
            if (unbound) platform::Destroy(unbound->GetSceneObject());
            // The bounds are those of the copies that go now.
            _localBoundsDictionary.clear();
            KGameObjectExtension::DestroyAllGameObjects(_skinnedMeshRendererObjects);
            platform::Log::Message("Destroyed older");
        }
    }
    // Stored before the slot is filled, because the animator steps below must run in both cases
    // and the result is returned after them.
    const bool taken = !_currentOccupyingObject;
    if (taken) {
        _currentOccupyingObject = &object;
        Attach(object);
        platform::SceneObject& meshObject = *object.GetSceneObject();
        // The descendants as they were before the copies: destroying the children takes them all.
        std::vector<platform::SceneObject*> children;
        const platform::Transform& root = meshObject.GetTransform();
        for (int i = 0; i < root.ChildCount(); ++i) children.push_back(root.GetChild(i)->GetSceneObject());
        if (platform::SceneObject* rig = _rigParent.Get()) {
            for (platform::SkinnedMeshRenderer* renderer :
                 SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(meshObject, _rootBoneTransform.Get(),
                                                                     *rig)) {
                if (!renderer) continue;
                // Taken right after creation, as the reference values that RefreshLocalBounds
                // writes back later.
                _localBoundsDictionary.emplace_back(renderer, renderer->LocalBounds());
                _skinnedMeshRendererObjects.push_back(renderer->GetSceneObject());
            }
        }
        // Done last, so the source meshes still exist while the copies are made from them. The
        // object itself stays as the occupant.
        for (platform::SceneObject* child : children) platform::Destroy(child);
    }
    if (platform::Animator* animator = _animator.Get()) animator->SetEnabled(true);
    ValidateAnimatorAndRebind();
    return taken;
}

bool SkinnedObjectCustomizationSlot::TryUnbindCustomizationObject(const std::string&,
                                                                  CustomizationObject*& object) {
    object = _currentOccupyingObject.Get();
    if (!object) return false;
    _currentOccupyingObject = nullptr;
    ValidateAnimatorAndRebind();
    return true;
}

// Searches the rig for an animator at most once, and only if none was assigned. The flag is set
// even when the search finds nothing, so later calls go straight to the rebind.
void SkinnedObjectCustomizationSlot::ValidateAnimatorAndRebind() {
    if (!_animator && !_triedAnimatorGet) {
        if (platform::SceneObject* rig = _rigParent.Get())
            _animator = rig->GetComponentInChildren<platform::Animator>();
        _triedAnimatorGet = true;
    }
    if (AnimatorMotion* motion = _animatorMotion.Get()) motion->Rebind();
}

void SkinnedObjectCustomizationSlot::RefreshLocalBounds() {
    // Dropping dead renderers first is what lets the loop below dereference each handle without a
    // check.
    std::erase_if(_localBoundsDictionary, [](const auto& entry) { return !entry.first; });
    for (auto& [renderer, bounds] : _localBoundsDictionary) renderer->SetLocalBounds(bounds);
}

void SkinnedObjectCustomizationSlot::RemapRefs(const platform::RefMap& map) {
    CustomizationSlotBase::RemapRefs(map);
    map.RemapInPlace(_rootBoneTransform);
    map.RemapInPlace(_rigParent);
    map.RemapInPlace(_animatorMotion);
    map.RemapInPlace(_animator);
}

// Clearing first makes a second call rebuild the dictionary from the list. For pairs (K, S1) and
// (K, S2), try_emplace keeps S1. Pairs without a key are skipped.
void CustomizationSlotHandler::Awake() {
    _slotDictionary.clear();
    for (const KeySlotPair& pair : _keySlotPairList)
        if (pair.Key) _slotDictionary.try_emplace(pair.Key.Get(), pair.Value);
}

CustomizationSlotBase* CustomizationSlotHandler::Find(SlotKey& slotKey) const {
    auto it = _slotDictionary.find(&slotKey);
    if (it == _slotDictionary.end()) {
        platform::Log::Message("Slot Key " + slotKey.Name() + " doesn't exist");
        return nullptr;
    }
    // Null without a log line when the key is listed but its slot reference is empty; callers
    // treat that like an unknown key.
    return it->second.Get();
}

bool CustomizationSlotHandler::TryAddCustomizationObject(SlotKey& slotKey, CustomizationObject& object) {
    CustomizationSlotBase* slot = Find(slotKey);
    return slot && slot->TryAddCustomizationObject(object);
}

bool CustomizationSlotHandler::TryUnbindCustomizationObject(SlotKey& slotKey,
                                                            const std::string& customizationKey,
                                                            CustomizationObject*& object) {
    // Gives the caller a null object even when no slot is found and the slot's own method never
    // runs.
    object = nullptr;
    CustomizationSlotBase* slot = Find(slotKey);
    return slot && slot->TryUnbindCustomizationObject(customizationKey, object);
}

// Changes the list, not the dictionary, which holds its own copies of the references. Awake has to
// follow for lookups to see the remapped slots.
void CustomizationSlotHandler::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    for (KeySlotPair& pair : _keySlotPairList) map.RemapInPlace(pair.Value);
}

namespace CustomizationSystemExtension {
bool ApplyItemCustomizationToSlot(SlotKey& slotKey, CustomizationSlotHandler& handler,
                                  const platform::SceneObject& objectTemplate) {
    platform::SceneObject* copy = platform::Instantiate(&objectTemplate);
    auto* object = copy ? copy->GetComponent<CustomizationObject>() : nullptr;
    return object && handler.TryAddCustomizationObject(slotKey, *object);
}
}  // namespace CustomizationSystemExtension

}  // namespace varnel
