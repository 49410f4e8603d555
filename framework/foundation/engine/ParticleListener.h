#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/particles/ParticleSystem.h"

namespace varnel {

// Re-raises the engine's notice that the particle system of its object has stopped.
class ParticleListener final : public platform::Cloneable<ParticleListener>,
                               public platform::IParticleSystemStoppedHandler {
  public:
    ParticleListener() = default;

    platform::Event<ParticleListener&>& onParticleStopped() { return _onParticleStopped; }

    platform::ParticleSystem* Particle() const { return _particle.Get(); }
    // Authored: the watched system.
    void SetParticle(platform::ParticleSystem* particle) { _particle = particle; }

    void OnParticleSystemStopped() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    platform::Event<ParticleListener&> _onParticleStopped;
    platform::Ref<platform::ParticleSystem> _particle;
};

}  // namespace varnel
