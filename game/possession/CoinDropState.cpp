/*
 * On entry, retrieves a configured number of coins from the main's object pool at its movement
 * transform, throws them, and passes the batch on so that one coin gets marked.
 */
#include "game/possession/CoinDropState.h"

#include "framework/foundation/collections/VCollectionPool.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "game/possession/CoinThrow.h"
#include "platform/math/Quaternion.h"

namespace qv {

void CoinDropState::OnBBMainEnter() {
    Cloneable::OnBBMainEnter();
    _coinData = Main()->TryGetDataSet<CoinDropDataSet>();
    if (_coinData && _coinData->DropCoin) DropCoins();
}

void CoinDropState::DropCoins() {
    // The borrowed list has to reach Return below, so failed checks skip the loop instead of
    // returning early.
    std::vector<platform::SceneObject*>& pickupList = varnel::VListPool<platform::SceneObject*>::Get();
    varnel::IGameObjectPoolKeeper* pool = Main()->GOPool();
    platform::Template* coin = _coinData->CoinPrefab.Get();
    platform::Transform* moveTransform = Main()->MovementTransform();
    if (_coinData->DropAmount > 0 && pool && coin && moveTransform) {
        for (int32_t i = 0; i < _coinData->DropAmount; ++i) {
            platform::SceneObject* dropped = varnel::VPoolExtension::Retrieve(
                *pool, coin->Root(), moveTransform->Position(), platform::Quaternion::identity);
            // A failed retrieve leaves no gap: with DropAmount 3 and one failure, the list holds
            // two coins and the second of those is marked.
            if (!dropped) continue;
            CoinThrow::Throw(*dropped);
            pickupList.push_back(dropped);
        }
        CoinThrow::MarkPickEffect(pickupList);
    }
    varnel::VListPool<platform::SceneObject*>::Return(pickupList);
}

}  // namespace qv
