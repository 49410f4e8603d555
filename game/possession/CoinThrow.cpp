/*
 * Turns a dropped coin to a random heading, pushes it upward, and picks one coin of a batch to
 * carry the pick effect.
 */
#include "game/possession/CoinThrow.h"

#include "game/meta/CoinPickUp.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace qv::CoinThrow {

void Throw(platform::SceneObject& coin) {
    coin.GetTransform().SetRotation(
        platform::Quaternion::Euler(0.0f, static_cast<float>(platform::Random::Range(0, 360)), 0.0f));
    // Separate locals fix the order of the draws; as arguments of one constructor call they could
    // be evaluated in another order.
    const float x = static_cast<float>(platform::Random::Range(-6, 6));
    const float y = static_cast<float>(platform::Random::Range(16, 18));
    const float z = static_cast<float>(platform::Random::Range(-6, 6));
    if (auto* body = coin.GetComponent<platform::Rigidbody>())
        body->AddForce(platform::Vector3(x, y, z), platform::ForceMode::Impulse);
}

void MarkPickEffect(std::span<platform::SceneObject* const> coins) {
    if (coins.empty()) return;
    // Five coins give index 1, a single coin index 0.
    platform::SceneObject* marked = coins[coins.size() > 1 ? 1 : 0];
    if (auto* pickup = marked->GetComponent<CoinPickUp>()) ++pickup->effectCount;
}

}  // namespace qv::CoinThrow
