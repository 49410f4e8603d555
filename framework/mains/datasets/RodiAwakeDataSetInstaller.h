#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

class IMainBehaviour;

// What an author sets on an awake installer.
struct RodiAwakeDataSetInstallerAuthored {
    // Install into the global slots rather than into a main.
    bool _installGlobal = false;
    // The object whose manifests are installed.
    platform::Ref<platform::SceneObject> _manifestGO;
};

// Installs another object's manifests when its object is created: into the main on its object or
// above it (at once when that main is initialised, else when it allows additional data), or
// globally.
class RodiAwakeDataSetInstaller : public platform::Cloneable<RodiAwakeDataSetInstaller>,
                                  public RodiAwakeDataSetInstallerAuthored {
  public:
    RodiAwakeDataSetInstaller() = default;
    RodiAwakeDataSetInstaller(const RodiAwakeDataSetInstaller& other)
        : Cloneable(other), RodiAwakeDataSetInstallerAuthored(other) {}

    void Awake() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    void OnAllowAdditionalData(IMainBehaviour& main);
    // With no main, into the global slots.
    void Install(IMainBehaviour* main);
};

}  // namespace varnel
