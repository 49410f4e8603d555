/*
 * Keeps an inactive and an active list of clones for each original, in a table keyed by instance
 * ID. Register marks the original and fills the inactive list, Retrieve moves a clone from there
 * to the active list, and Return moves it back. Unregister takes one clone out of its list, or
 * destroys every listed clone when given the original. An original needs its table entry before
 * clones can be listed, because all of these reach the lists through RegistryFor, which throws for
 * an unknown key.
 */
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"

#include "framework/foundation/collections/KListExtension.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"

namespace varnel {

namespace {

// The const is cast away so that const lookups build the same key as Register does. The asset must
// not be null, which the callers check first.
int64_t IdOf(const IPoolableScriptableObject* asset) {
    return const_cast<IPoolableScriptableObject*>(asset)->SelfSO()->GetInstanceID();
}

PoolableScriptableObject* AsAsset(IPoolableScriptableObject* asset) {
    return platform::InterfaceCast<PoolableScriptableObject>(asset);
}

}  // namespace

bool GeneralScriptableObjectPool::ContainsRegistry(const IPoolableScriptableObject* original) const {
    return original && _dictionary.contains(IdOf(original));
}

bool GeneralScriptableObjectPool::ContainsPoolFor(const IPoolableScriptableObject* originalOrClone) const {
    if (!originalOrClone || !originalOrClone->IsInitialized()) return false;
    return ContainsRegistry(originalOrClone->Original());
}

// A null original and an unknown one both end at end() and raise the same error. The returned
// reference survives later registrations, as unordered_map does not move its elements on
// insertion.
GeneralScriptableObjectPool::Registry& GeneralScriptableObjectPool::RegistryFor(
    const IPoolableScriptableObject* original) {
    auto it = original ? _dictionary.find(IdOf(original)) : _dictionary.end();
    if (it == _dictionary.end())
        throw platform::KeyNotFoundError("The given key was not present in the dictionary");
    return it->second;
}

const PoolRegistry<platform::Ref<PoolableScriptableObject>>& GeneralScriptableObjectPool::RegistryOf(
    const IPoolableScriptableObject* original) const {
    return const_cast<GeneralScriptableObjectPool*>(this)->RegistryFor(original);
}

void GeneralScriptableObjectPool::Register(IPoolableScriptableObject* original, int initialCount) {
    if (!original) throw platform::ArgumentError("No asset to register");
    if (original->IsInitialized()) {
        platform::Log::Error("This object is already initialized in another pool!", original->SelfSO());
        return;
    }
    if (ContainsRegistry(original)) return;
    original->InitializeAsOriginal(this);
    // The entry must exist before the first clone is made, since CloneAndInsert looks it up and
    // would throw without it.
    _dictionary.emplace(IdOf(original), Registry());
    KListExtension::DoFor(initialCount, [&](int) { CloneAndInsert(original); });
}

void GeneralScriptableObjectPool::CloneAndInsert(IPoolableScriptableObject* original) {
    auto* copy =
        AsAsset(dynamic_cast<IPoolableScriptableObject*>(platform::InstantiateAsset(original->SelfSO())));
    if (!copy) throw platform::TypeMismatchError("The copy of a pooled asset is not a pooled asset");
    copy->InitializeAsClone(this, original);
    RegistryFor(original).InActiveObjects.emplace_back(copy);
}

IPoolableScriptableObject* GeneralScriptableObjectPool::Retrieve(IPoolableScriptableObject* original) {
    if (!original) throw platform::ArgumentError("No asset to hand out a clone of");
    if (!original->IsInitialized()) {
        Register(original, 1);
    } else if (original->OwnerPool() != this) {
        platform::Log::Error("Owner is not this pool for " + original->SelfSO()->ToString(),
                             original->SelfSO());
        return nullptr;
    }
    Registry& registry = RegistryFor(original);
    // Clones destroyed by other code read as none and are skipped.
    while (!registry.InActiveObjects.empty() && !registry.InActiveObjects.front())
        registry.InActiveObjects.erase(registry.InActiveObjects.begin());
    // The new clone lands in this same registry, so front() below has an element in either case.
    if (registry.InActiveObjects.empty()) CloneAndInsert(original);
    // Clones leave at the front and Return adds at the back, so they rotate: with A and B inactive
    // this hands out A, and once A is back the list reads B, A and B goes next.
    platform::Ref<PoolableScriptableObject> clone = registry.InActiveObjects.front();
    registry.InActiveObjects.erase(registry.InActiveObjects.begin());
    registry.ActiveObjects.push_back(clone);
    clone->CheckoutRetrieval();
    return clone.Get();
}

void GeneralScriptableObjectPool::Return(IPoolableScriptableObject* clone) {
    if (!clone) throw platform::ArgumentError("No clone to give back");
    Registry& registry = RegistryFor(clone->Original());
    platform::Ref<PoolableScriptableObject> handle = AsAsset(clone);
    RemoveFirst(registry.ActiveObjects, handle);
    clone->CheckoutReturn();
    registry.InActiveObjects.push_back(handle);
}

IPoolableScriptableObject* GeneralScriptableObjectPool::Unregister(
    IPoolableScriptableObject* originalOrClone) {
    if (!originalOrClone || !originalOrClone->IsInitialized()) {
        platform::Log::Error("Not Initialized");
        return nullptr;
    }
    if (originalOrClone->OwnerPool() != this) {
        platform::Log::Error("Not owned by this pool");
        return nullptr;
    }
    if (originalOrClone->IsClone()) {
        Registry& registry = RegistryFor(originalOrClone->Original());
        platform::Ref<PoolableScriptableObject> handle = AsAsset(originalOrClone);
        if (originalOrClone->IsActive()) {
            RemoveFirst(registry.ActiveObjects, handle);
        } else {
            RemoveFirst(registry.InActiveObjects, handle);
        }
        return originalOrClone;
    }
    Registry& registry = RegistryFor(originalOrClone);
    // The lists are moved out before any clone is destroyed, so a call back into the pool during
    // CheckoutDestroy meets an empty registry and leaves the vectors walked below alone. The entry
    // itself stays in the table, so ContainsRegistry still answers true for this original.
    Registry taken = std::move(registry);
    registry = Registry();
    auto destroy = [](const platform::Ref<PoolableScriptableObject>& clone) {
        if (!clone) return;
        clone->CheckoutDestroy();
        platform::Destroy(clone.Get());
    };
    for (const auto& clone : taken.ActiveObjects) destroy(clone);
    for (const auto& clone : taken.InActiveObjects) destroy(clone);
    return originalOrClone;
}

}  // namespace varnel
