#pragma once

#include "framework/foundation/engine/ICastableInterface.h"
#include "platform/core/Delegate.h"
#include "platform/core/Type.h"

namespace varnel {

using UpdateAction = platform::Delegate<void()>;

// Sources of per-frame, physics-step and after-frame callbacks, offered by mains and the static updater.
class IUpdateBehaviour : public virtual ICastableInterface {
  public:
    PLATFORM_INTERFACE(IUpdateBehaviour, ICastableInterface);
    virtual void AddOnUpdate(const UpdateAction& callback) = 0;
    virtual void RemoveOnUpdate(const UpdateAction& callback) = 0;
};

class IFixedUpdateBehaviour : public virtual ICastableInterface {
  public:
    PLATFORM_INTERFACE(IFixedUpdateBehaviour, ICastableInterface);
    virtual void AddOnFixedUpdate(const UpdateAction& callback) = 0;
    virtual void RemoveOnFixedUpdate(const UpdateAction& callback) = 0;
};

class ILateUpdateBehaviour : public virtual ICastableInterface {
  public:
    PLATFORM_INTERFACE(ILateUpdateBehaviour, ICastableInterface);
    virtual void AddOnLateUpdate(const UpdateAction& callback) = 0;
    virtual void RemoveOnLateUpdate(const UpdateAction& callback) = 0;
};

}  // namespace varnel
