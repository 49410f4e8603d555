/*
 * Writes a scriptable-object pool variable and a scene-object pool variable into a blackboard,
 * each under its own key. A pusher hands over its own pools, any other overrider writes both
 * variables empty, and both cases run through the same helper.
 */
#include "framework/blackboards/vbos/PoolingVBO.h"

#include <memory>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/foundation/pools/GameObjectPool.h"

namespace varnel {

namespace {
// A key without its pool writes an empty variable.
template <class TKey, class TPool>
void WritePool(BaseVariableBlackboard& blackboard, const TKey* key, TPool* pool) {
    if (!key) return;
    auto variable = key->CreateVariable();
    if (pool) variable->SetValue(pool);
    blackboard.SetValueOrCreateNewAndSet(*key, IVariableBlackboard::VariablePtr(std::move(variable)));
}
}  // namespace

void PoolingVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    if (!_isPusher) {
        // The cast gives the template its pool type, which a bare nullptr could not supply.
        WritePool(blackboard, _scriptableObjectPoolCVK.Get(),
                  static_cast<GeneralScriptableObjectPool*>(nullptr));
        WritePool(blackboard, _gameObjectPoolCVK.Get(),
                  static_cast<PMDefaultHandledGameObjectPool*>(nullptr));
        return;
    }
    WritePool(blackboard, _scriptableObjectPoolCVK.Get(), _scriptableObjectPool.Get());
    // The factory goes in before the pool is written, so a reader of the variable finds it already
    // set. A missing pool skips this step and still writes an empty variable.
    if (PMDefaultHandledGameObjectPool* pool = _gameObjectPool.Get())
        pool->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
    WritePool(blackboard, _gameObjectPoolCVK.Get(), _gameObjectPool.Get());
}

void PoolingVBO::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    map.RemapInPlace(_scriptableObjectPool);
    map.RemapInPlace(_gameObjectPool);
}

}  // namespace varnel
