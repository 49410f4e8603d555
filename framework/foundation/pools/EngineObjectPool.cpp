/*
 * Hands out copies of one original and takes them back by moving them between an inactive and an
 * active side. Copies leave from the front of the inactive side and come back at its end, so the
 * one idle longest is reused first. Retrieve and both return methods sample the usage after the
 * move, and two events tell when the inactive side runs empty or fills again.
 */
#include "framework/foundation/pools/EngineObjectPool.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

using platform::Object;

// The sides and the original are set before anything is added, since registering and cloning work
// on them. The initial copies come on top of the given objects and are made even when
// canCloneAtNeed is false. A null original with a positive count throws in Clone, before the pool
// is marked as initialized.
void EngineObjectPool::Initialize(Object* clonedObject, const EngineObjectList& alreadyInstantiatedObjects,
                                  int initialCloneCount, bool canCloneAtNeed) {
    _objects = PoolSides<platform::Object>(clonedObject ? clonedObject->Name() : std::string());
    _canCloneAtNeed = canCloneAtNeed;
    _clonedEngineObject = clonedObject;
    RegisterInstantiatedObjects(alreadyInstantiatedObjects);
    for (int i = 0; i < initialCloneCount; ++i) Clone();
    _usageCalculator.SetInitial();
    _isInitialized = true;
}

void EngineObjectPool::RegisterInstantiatedObjects(const EngineObjectList& alreadyInstantiatedObjects) {
    for (const auto& ref : alreadyInstantiatedObjects) {
        Object* object = ref.Get();
        // Skips empty references and objects already on either side, so an object listed twice is
        // added once.
        if (object && !_objects.IsInactive(object) && !_objects.IsActive(object))
            _objects.Add(*object, false);
    }
}

void EngineObjectPool::Clone() {
    const Object* original = _clonedEngineObject.Get();
    Object* copy = nullptr;
    // A cast of null gives null, so a missing original falls through all three branches to the
    // exception.
    if (auto* sceneObject = dynamic_cast<const platform::SceneObject*>(original)) {
        copy = platform::Instantiate(sceneObject);
    } else if (auto* asset = dynamic_cast<const platform::DataAsset*>(original)) {
        copy = platform::InstantiateAsset(asset);
    } else if (auto* component = dynamic_cast<const platform::Component*>(original)) {
        copy = platform::InstantiateComponent(component);
    } else {
        throw platform::NotSupportedError("An engine-object pool cannot copy " +
                                          (original ? original->ToString() : std::string("null")));
    }
    // The counts are read before the copy is added, so the first copy in an empty pool gets number
    // 0.
    copy->SetName(PooledCopyName(copy->Name(), ActiveCount() + InactiveCount()));
    _objects.Add(*copy, false);
}

// Returns null only when the inactive side is empty and cloning is not allowed.
Object* EngineObjectPool::Retrieve() {
    if (!_objects.HasInactive()) {
        if (!_canCloneAtNeed) {
            platform::Log::Error(
                "No available object left for " +
                (_clonedEngineObject ? _clonedEngineObject->ToString() : std::string("null")) +
                " pool! But you are trying to retrieve one and _canCloneAtNeed is false! Make it true or "
                "make "
                "sure you have enough object in pool before retrieval.");
            return nullptr;
        }
        Clone();
    }
    int dropped = 0;
    // An entry whose object was destroyed elsewhere reads as null and is dropped. Up to 1000 are
    // skipped; one more throws.
    while (!_objects.FrontInactive()) {
        if (dropped == 1000) {
            throw platform::InvalidOperationError("More than 1000 destroyed objects lie in the pool");
        }
        _objects.DropFrontInactive();
        ++dropped;
        // Refills at once, so the loop condition does not read the front of an empty side.
        if (!_objects.HasInactive()) Clone();
    }
    Object* object = _objects.FrontInactive();
    _objects.MoveToEnd(*object, true);
    SampleUsage();
    // Raised after the move, so listeners already find the object counted as active.
    if (!_objects.HasInactive()) _onNoAvailableObjectLeft.Raise(this);
    return object;
}

// A second Return of the same object finds it inactive, logs the error and changes nothing.
void EngineObjectPool::Return(Object* engineObject) {
    if (!_objects.IsActive(engineObject)) {
        platform::Log::Error("Somethings really fishy, " +
                                 (engineObject ? engineObject->Name() : std::string()) +
                                 " wasn't considered as active by this pool",
                             engineObject);
        return;
    }
    // Must be read before the move, after which the inactive side is no longer empty.
    bool wasEmpty = !_objects.HasInactive();
    _objects.MoveToEnd(*engineObject, false);
    if (wasEmpty) _onObjectBecomeAvailable.Raise(this);
    SampleUsage();
}

// Same move as Return, but silent: no error for an unknown object and no event.
void EngineObjectPool::ReturnForDestroy(Object* engineObject) {
    if (!_objects.IsActive(engineObject)) return;
    _objects.MoveToEnd(*engineObject, false);
    SampleUsage();
}

void EngineObjectPool::EvaluateUsage() {
    _usageCalculator.EvaluateUsage(static_cast<float>(ActiveCount() - InactiveCount()));
}

// Stops early when fewer objects are left than asked for.
void EngineObjectPool::DeleteInactive(int deletedCount) {
    for (int i = 0; i < deletedCount && _objects.HasInactive(); ++i) {
        Object* object = _objects.FrontInactive();
        _objects.DropFrontInactive();
        platform::Destroy(object);
    }
}

void EngineObjectPool::DeleteAllInactive() {
    while (_objects.HasInactive()) DeleteInactive(1);
}

// Also destroys the active objects, which users may still hold.
void EngineObjectPool::Remove() {
    auto [active, inactive] = _objects.TakeAll();
    for (const auto& entry : active) platform::Destroy(entry.object.Get());
    for (const auto& entry : inactive) platform::Destroy(entry.object.Get());
}

// Idle copies weigh one and a half times: 3 active and 5 inactive give 3 − 7.5 = −4.5, where
// EvaluateUsage would pass −2.
void EngineObjectPool::SampleUsage() {
    _usageCalculator.EvaluateUsage(static_cast<float>(ActiveCount()) +
                                   static_cast<float>(InactiveCount()) * -1.5f);
}

}  // namespace varnel
