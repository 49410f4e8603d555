#pragma once

#include "framework/events/PanelSignalContainers.h"
#include "framework/foundation/singletons/PersistentSingleton.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The application's panel signal assets: what game code and states request, and what the panel
// groups command.
struct VizizozUIPanelCommandKeeperAuthored {
    platform::Ref<PanelRequestSignalContainer> _appearRequest;
    platform::Ref<PanelRequestSignalContainer> _immediateAppearRequest;
    platform::Ref<PanelRequestSignalContainer> _hideRequest;
    platform::Ref<PanelRequestSignalContainer> _immediateHideRequest;
    platform::Ref<PanelCommandSignalContainer> _appearCommand;
    platform::Ref<PanelCommandSignalContainer> _immediateAppearCommand;
    platform::Ref<PanelCommandSignalContainer> _hideCommand;
    platform::Ref<PanelCommandSignalContainer> _immediateHideCommand;
};

// Each accessor reads the current instance's asset (the instance is made on demand); an asset
// that is not authored reads as none, and so does every accessor while the application quits.
class VizizozUIPanelCommandKeeper
    : public platform::Cloneable<VizizozUIPanelCommandKeeper,
                                 PersistentSingleton<VizizozUIPanelCommandKeeper>>,
      public VizizozUIPanelCommandKeeperAuthored {
  public:
    VizizozUIPanelCommandKeeper() = default;
    VizizozUIPanelCommandKeeper(const VizizozUIPanelCommandKeeper& o)
        : Cloneable(o), VizizozUIPanelCommandKeeperAuthored(o) {}

    static VizizozUIPanelCommandKeeper* Instance() { return instance(); }

    static PanelRequestSignalContainer* AppearRequest() { return Field(&Authored::_appearRequest); }
    static PanelRequestSignalContainer* ImmediateAppearRequest() {
        return Field(&Authored::_immediateAppearRequest);
    }
    static PanelRequestSignalContainer* HideRequest() { return Field(&Authored::_hideRequest); }
    static PanelRequestSignalContainer* ImmediateHideRequest() {
        return Field(&Authored::_immediateHideRequest);
    }
    static PanelCommandSignalContainer* AppearCommand() { return Field(&Authored::_appearCommand); }
    static PanelCommandSignalContainer* ImmediateAppearCommand() {
        return Field(&Authored::_immediateAppearCommand);
    }
    static PanelCommandSignalContainer* HideCommand() { return Field(&Authored::_hideCommand); }
    static PanelCommandSignalContainer* ImmediateHideCommand() {
        return Field(&Authored::_immediateHideCommand);
    }

  private:
    using Authored = VizizozUIPanelCommandKeeperAuthored;
    template <class T>
    static T* Field(platform::Ref<T> Authored::*field) {
        VizizozUIPanelCommandKeeper* keeper = instance();
        return keeper ? (keeper->*field).Get() : nullptr;
    }
};

}  // namespace varnel
