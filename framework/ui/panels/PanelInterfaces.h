#pragma once

#include "framework/variables/UIPanelKey.h"
#include "platform/core/Type.h"

namespace varnel {

// A panel that names itself by a panel key.
class IPanelKeyOwner {
  public:
    PLATFORM_INTERFACE(IPanelKeyOwner);
    virtual ~IPanelKeyOwner() = default;
    virtual UIPanelKey* PanelKey() const = 0;
};

// Something that shows and hides, normally or at once.
class IAppearableActor {
  public:
    PLATFORM_INTERFACE(IAppearableActor);
    virtual ~IAppearableActor() = default;
    virtual void Show() = 0;
    virtual void ImmediateShow() = 0;
    virtual void Hide() = 0;
    virtual void ImmediateHide() = 0;
};

}  // namespace varnel
