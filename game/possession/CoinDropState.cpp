#include "game/possession/CoinDropState.h"

#include "framework/foundation/collections/VCollectionPool.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "game/meta/CoinPickUp.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

void CoinDropState::OnBBMainEnter() {
    Cloneable::OnBBMainEnter();
    _coinData = Main()->TryGetDataSet<CoinDropDataSet>();
    if (_coinData && _coinData->DropCoin) DropCoins();
}

void CoinDropState::DropCoins() {
    std::vector<platform::SceneObject*>& pickupList = varnel::VListPool<platform::SceneObject*>::Get();
    varnel::IGameObjectPoolKeeper* pool = Main()->GOPool();
    platform::Template* coin = _coinData->CoinPrefab.Get();
    platform::Transform* moveTransform = Main()->MovementTransform();
    if (_coinData->DropAmount > 0 && pool && coin && moveTransform) {
        for (int32_t i = 0; i < _coinData->DropAmount; ++i) {
            platform::SceneObject* dropped = varnel::VPoolExtension::Retrieve(
                *pool, coin->Root(), moveTransform->Position(), platform::Quaternion::identity);
            if (!dropped) continue;
            dropped->GetTransform().SetRotation(
                platform::Quaternion::Euler(0.0f, static_cast<float>(platform::Random::Range(0, 360)), 0.0f));
            const float x = static_cast<float>(platform::Random::Range(-6, 6));
            const float y = static_cast<float>(platform::Random::Range(16, 18));
            const float z = static_cast<float>(platform::Random::Range(-6, 6));
            if (auto* body = dropped->GetComponent<platform::Rigidbody>())
                body->AddForce(platform::Vector3(x, y, z), platform::ForceMode::Impulse);
            pickupList.push_back(dropped);
        }
        // The second coin shows the effect; a lone coin shows it itself.
        if (!pickupList.empty()) {
            platform::SceneObject* marked = pickupList[pickupList.size() > 1 ? 1 : 0];
            if (auto* pickup = marked->GetComponent<CoinPickUp>()) ++pickup->effectCount;
        }
    }
    varnel::VListPool<platform::SceneObject*>::Return(pickupList);
}

}  // namespace qv
