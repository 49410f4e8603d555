#pragma once

#include "framework/foundation/pools/GOPoolMember.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Time.h"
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
    void Start() override { SetStopCallback(); }
    // The inspector calls it when the component is edited outside play, so the saved template
    // already carries the stop callback; in play it does nothing.
    void OnValidate() {
        if (!platform::Time::IsPlaying()) SetStopCallback();
    }
    // Without a pool member this fails as a configuration error.
    void OnParticleSystemStopped() override { _poolMember->ReturnPool(); }

    void RemapRefs(const platform::RefMap& map) override {
        platform::Behaviour::RemapRefs(map);
        map.RemapInPlace(_poolMember);
    }

  private:
    void SetStopCallback() {
        if (auto* particles = GetComponent<platform::ParticleSystem>())
            particles->SetStopAction(platform::ParticleSystemStopAction::Callback);
    }
};

}  // namespace varnel
