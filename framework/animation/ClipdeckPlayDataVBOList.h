/*
 * Overrides a blackboard with play data, working through the list in order. Each entry's setup
 * makes a shared instance, the entry's key wraps it in a variable, and the blackboard stores that
 * under the key.
 */
#pragma once

#include <vector>

#include "framework/animation/ClipdeckKeys.h"
#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct ClipdeckPlayDataVBOListAuthored {
    struct Info {
        platform::Ref<ClipdeckPlayDataCVK> Key;
        platform::Ref<ClipdeckPlayDataSetup> Setup;
    };
    std::vector<Info> _setupList;
};

// Installs a fresh, unpooled play data per entry at every application.
class ClipdeckPlayDataVBOList final
    : public platform::Cloneable<ClipdeckPlayDataVBOList, VariableBlackboardOverrider>,
      public ClipdeckPlayDataVBOListAuthored {
  public:
    ClipdeckPlayDataVBOList() = default;
    ClipdeckPlayDataVBOList(const ClipdeckPlayDataVBOList& other)
        : platform::Cloneable<ClipdeckPlayDataVBOList, VariableBlackboardOverrider>(other),
          ClipdeckPlayDataVBOListAuthored(other) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        for (const Info& entry : _setupList) {
            // An entry lacking its key or setup is skipped without stopping the rest.
            if (!entry.Key || !entry.Setup) continue;
            // The instance is made inside the loop, so two blackboards given the same list never
            // share playback state or event windows.
            blackboard.SetValueOrCreateNewAndSet(
                *entry.Key, IVariableBlackboard::VariablePtr(
                                entry.Key->CreateVariable(entry.Setup->CreateSharedPlayDataInstance())));
        }
    }
    using VariableBlackboardOverrider::ApplyOverrides;
};

}  // namespace varnel
