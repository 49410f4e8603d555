/*
 * Decides on Awake whether manifests can be installed at once or must wait for the main's event,
 * with both routes ending in Install.
 */
#include "framework/mains/datasets/RodiAwakeDataSetInstaller.h"

#include "framework/mains/MainBehaviour.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"

namespace varnel {

void RodiAwakeDataSetInstaller::Awake() {
    if (_installGlobal) {
        Install(nullptr);
        return;
    }
    auto* main = GetComponentInParent<MainBehaviour>(true);
    if (!main) {
        platform::Log::Error("No main to install the data sets of " + Name() + " into", this);
        return;
    }
    // Only a main that is not yet initialised gets a subscription; Install then runs when that
    // main raises its event.
    if (main->IsInitialized()) {
        Install(main);
    } else {
        main->onAllowAdditionalDataOnInitialize().Add<&RodiAwakeDataSetInstaller::OnAllowAdditionalData>(
            *this);
    }
}

void RodiAwakeDataSetInstaller::OnAllowAdditionalData(IMainBehaviour& main) {
    // Unsubscribing before Install makes the subscription one-shot, so a later raise cannot
    // install the same manifests twice. The cast is needed because the event passes the interface.
    if (auto* raiser = dynamic_cast<MainBehaviour*>(&main))
        raiser->onAllowAdditionalDataOnInitialize().Remove<&RodiAwakeDataSetInstaller::OnAllowAdditionalData>(
            *this);
    Install(&main);
}

void RodiAwakeDataSetInstaller::Install(IMainBehaviour* main) {
    platform::SceneObject* manifestObject = _manifestGO.Get();
    // An unset manifest reference makes the install a silent no-op.
    if (!manifestObject) return;
    for (MBDataSetManifest* manifest : manifestObject->GetComponents<MBDataSetManifest>()) {
        if (main) {
            manifest->InstallManifestData(*main);
        } else {
            manifest->InstallGlobalManifestData();
        }
    }
}

void RodiAwakeDataSetInstaller::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    map.RemapInPlace(_manifestGO);
}

}  // namespace varnel
