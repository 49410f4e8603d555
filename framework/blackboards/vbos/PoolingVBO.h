#pragma once

#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Presets an entity's two pool variables: with the overrider's own pools when it is a pusher (the
// scene-object pool given its default-pool factory first), else with no pool at all.
class PoolingVBO : public platform::Cloneable<PoolingVBO, VariableBlackboardOverrider> {
  public:
    bool IsPusher() const { return _isPusher; }

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    void RemapRefs(const platform::RefMap& map) override;

    // Authored.
    platform::Ref<IScriptableObjectPoolCVK> _scriptableObjectPoolCVK;
    platform::Ref<GeneralScriptableObjectPool> _scriptableObjectPool;
    platform::Ref<IGameObjectPoolKeeperCVK> _gameObjectPoolCVK;
    platform::Ref<PMDefaultHandledGameObjectPool> _gameObjectPool;
    bool _isPusher = false;
};

}  // namespace varnel
