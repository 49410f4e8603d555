/*
 * Activate looks the particle system up once and plays it; when that system stops, the callback
 * hands this object to the PoolManager instance, if there is one.
 */
#include "companion/core/PooledParticle.h"

#include "companion/core/PoolManager.h"

namespace tavik {

void PooledParticle::Activate() {
    if (!_particleSystemFound) {
        _particleSystem = GetComponent<platform::ParticleSystem>();
        _particleSystemFound = true;
    }
    if (platform::ParticleSystem* system = _particleSystem.Get()) system->Play();
}

void PooledParticle::Deactivate() { GetSceneObject()->SetActive(false); }

void PooledParticle::OnParticleSystemStopped() {
    if (PoolManager* pool = PoolManager::Instance()) pool->BackToPool(this);
}

}  // namespace tavik
