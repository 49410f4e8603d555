/*
 * Carries out the installs of the manifests: a manifest passes the main to its own installers, in
 * an order fixed here or by its list. The redirected one owns no data; it forwards the main to the
 * manifests found on another object, which may themselves redirect further.
 */
#include "framework/character/data/CharacterManifests.h"

#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/core/Scopes.h"

namespace varnel {

void GenericManifest::OnInstallManifestData(IMainBehaviour& main) {
    for (const auto& field : _fields.Fields()) field->InstallField(main);
}

void RedirectedManifest::OnInstallManifestData(IMainBehaviour& main) {
    // Example: this manifest points at an object whose manifest points back here. The second call
    // arrives while the first is still in its loop and ends here, instead of recursing without
    // end.
    if (_isInstalling) {
        platform::Log::Error(Name() + " leads back to itself while it installs; it is not installed again",
                             this);
        return;
    }
    platform::SceneObject* target = _manifestGO.Get();
    if (!target) return;
    // Has to outlive the loop, since nested calls detect the cycle by this flag.
    platform::FlagScope installing(_isInstalling);
    for (MBDataSetManifest* manifest : target->GetComponents<MBDataSetManifest>())
        manifest->InstallManifestData(main);
}

void RedirectedManifest::RemapRefs(const platform::RefMap& map) {
    MBDataSetManifest::RemapRefs(map);
    map.RemapInPlace(_manifestGO);
}

void RodiCoreManifest::OnInstallManifestData(IMainBehaviour& main) {
    _mainUsedMainData.InstallField(&main);
    _relationData.InstallField(&main);
}

void RodiMovingObjectManifest::OnInstallManifestData(IMainBehaviour& main) {
    _movementData.InstallField(&main);
    _moveInputData.InstallField(&main);
}

void RodiLivingManifest::OnInstallManifestData(IMainBehaviour& main) {
    _livingData.InstallField(&main);
    _occupiableSlotData.InstallField(&main);
}

void RodiCharacterLocomotionManifest::OnInstallManifestData(IMainBehaviour& main) {
    for (auto* installer : {&_upperBodyAirborne, &_baseBodyAirborne, &_upperBodyGrounded, &_baseBodyGrounded})
        installer->InstallField(&main);
}

}  // namespace varnel
