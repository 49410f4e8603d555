#pragma once

#include "framework/foundation/pools/GOPoolMember.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/particles/ParticleSystem.h"

namespace varnel {

struct PooledParticleAuthored {
    platform::Ref<GOPoolMember> _poolMember;
};

// Gives its object back to its pool when the particle system beside it stops.
class PooledParticle : public platform::Cloneable<PooledParticle>,
                       public PooledParticleAuthored,
                       public platform::IParticleSystemStoppedHandler {
  public:
    PooledParticle() = default;
    PooledParticle(const PooledParticle& other) : Cloneable(other), PooledParticleAuthored(other) {}

    // The particle system reports its stop to its object's components.
    void Start() override {
        if (auto* particles = GetComponent<platform::ParticleSystem>())
            particles->SetStopAction(platform::ParticleSystemStopAction::Callback);
    }
    // Without a pool member this fails as a configuration error.
    void OnParticleSystemStopped() override { _poolMember->ReturnPool(); }

    void RemapRefs(const platform::RefMap& map) override {
        platform::Behaviour::RemapRefs(map);
        map.RemapInPlace(_poolMember);
    }
};

}  // namespace varnel
