#pragma once

#include <string>

#include "companion/core/IPoolableObject.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/particles/ParticleSystem.h"

namespace tavik {

struct PooledParticleAuthored {
    float deactivateTime = 1.0f;  // kept for authored data; the pool does not read it
    std::string poolName = "Particle_";
};

// A pooled particle effect: plays when handed out and goes back to its pool when its particle system
// stops (that system's stop action must be Callback).
class PooledParticle : public platform::Cloneable<PooledParticle>,
                       public PooledParticleAuthored,
                       public PoolableObjectState,
                       public platform::IParticleSystemStoppedHandler {
  public:
    PooledParticle() = default;
    PooledParticle(const PooledParticle& o) : Cloneable(o), PooledParticleAuthored(o) {}

    const std::string& PoolName() const override { return poolName; }
    platform::SceneObject* GameObject() const override { return GetSceneObject(); }
    void Activate() override;
    void Deactivate() override;

    void OnParticleSystemStopped() override;

  private:
    platform::Ref<platform::ParticleSystem> _particleSystem;
    bool _particleSystemFound = false;
};

}  // namespace tavik
