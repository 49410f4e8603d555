#pragma once

#include <string>

#include "platform/core/Delegate.h"
#include "platform/core/Type.h"

namespace varnel {

// A handler that runs callbacks in per-frame, physics-step and after-frame lists named by update tags.
class IConfiguredUpdateBehaviour {
  public:
    PLATFORM_INTERFACE(IConfiguredUpdateBehaviour);
    virtual ~IConfiguredUpdateBehaviour() = default;
    // Appends the callback to every list under the tag; a tag no list holds is ignored.
    virtual void RegisterConfiguredUpdate(const std::string& updateTag, const std::string& updateName,
                                          const platform::Delegate<void()>& callback) = 0;
    // Queued: the callback leaves the lists under the tag at the start of the next pass.
    virtual void UnregisterConfiguredUpdate(const std::string& updateTag,
                                            const platform::Delegate<void()>& callback) = 0;
    virtual void InitializeIfNot() = 0;
};

}  // namespace varnel
