/*
 * Resolves the two global pools when injection initialises the provider, then hands them out
 * through static getters. Each getter passes through Ready, which holds back a provider that is
 * missing, not yet initialised or not yet marked injected, so callers must expect null. Both
 * Retrieve overloads go through KeeperFor and pass that null on.
 */
#include "framework/mains/application/DefaultPoolProvider.h"

#include "framework/foundation/pools/VPoolExtension.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace varnel {

void DefaultPoolProvider::OnInitializeInjected() {
    InjectionPersistentSingleton::OnInitializeInjected();
    _soPool.GetGlobal(this);
    _goPool.GetGlobal(this);
    // Set last, so Ready never lets a getter read the fields before both have been resolved.
    _isReady = true;
}

DefaultPoolProvider* DefaultPoolProvider::Ready() {
    DefaultPoolProvider* provider = Instance();
    if (!provider || !provider->_isReady) {
        platform::Log::Error("Instance not ready!, returning null");
        return nullptr;
    }
    // Being ready only means that the pool fields were resolved; the injected flag is tested
    // separately, so the getters keep answering null until it is set as well.
    if (!provider->_isApplicationInjected.Value()) {
        platform::Log::Error("Application not injected, returning null");
        return nullptr;
    }
    return provider;
}

IScriptableObjectPool* DefaultPoolProvider::GetSOPool() {
    // Tested before Ready, so a call outside play returns null without logging an error.
    if (!platform::Time::IsPlaying()) return nullptr;
    DefaultPoolProvider* provider = Ready();
    return provider ? provider->_soPool.Value().Get() : nullptr;
}

IGameObjectPoolKeeper* DefaultPoolProvider::GetGOPool() {
    if (!platform::Time::IsPlaying()) return nullptr;
    DefaultPoolProvider* provider = Ready();
    return provider ? provider->_goPool.Value().Get() : nullptr;
}

namespace {
// The global keeper, or none after saying what could not be retrieved.
IGameObjectPoolKeeper* KeeperFor(const platform::SceneObject* prefab) {
    IGameObjectPoolKeeper* keeper = DefaultPoolProvider::GetGOPool();
    // Outside play this is the only line logged; during play it follows the error from Ready if
    // that refused.
    if (!keeper)
        platform::Log::Error("No object pool to retrieve " +
                             (prefab ? prefab->Name() : std::string("nothing")) + " from");
    return keeper;
}
}  // namespace

platform::SceneObject* DefaultPoolProvider::Retrieve(platform::SceneObject* prefab) {
    IGameObjectPoolKeeper* keeper = KeeperFor(prefab);
    return keeper ? keeper->Retrieve(prefab) : nullptr;
}

platform::SceneObject* DefaultPoolProvider::Retrieve(platform::SceneObject* prefab,
                                                     const platform::Vector3& position,
                                                     const platform::Quaternion& rotation) {
    IGameObjectPoolKeeper* keeper = KeeperFor(prefab);
    return keeper ? VPoolExtension::Retrieve(*keeper, prefab, position, rotation) : nullptr;
}

}  // namespace varnel
